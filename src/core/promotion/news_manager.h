#pragma once

#include "base/instanced_manager.h"
#include "core/promotion/news_feed.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// Fetches the newest article once per start, and shows it unless the player has seen it.
class NewsManager : public InstancedManager<NewsManager> {
public:
    Ref<SceneObject> NewsPanel;
    Ref<ui::Text> Title;
    Ref<ui::Text> Body;
    Ref<ui::Image> NewsImage;

    void CloseNewsPanel();
    bool IsNewsPanelOpen() const { return NewsPanel && NewsPanel->IsActive(); }

    /// A manager without a panel fetches nothing.
    void OnFirstActive() override;

private:
    void Handle(const NewsArticle& article);
    void ShowWithPicture(const SpritePtr& picture);
};

}  // namespace tavo
