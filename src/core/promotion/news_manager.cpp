/*
 * Asks for the feed when the manager first becomes active, decides whether its article is to be
 * shown, and fills in the texts before it requests the picture. The panel opens as the last step,
 * once a picture has arrived, so the texts never show without one.
 */
#include "core/promotion/news_manager.h"

#include "base/constants.h"
#include "base/fetch_image.h"
#include "engine/platform/environment.h"
#include "engine/platform/http.h"
#include "engine/platform/local_settings.h"

namespace tavo {

void NewsManager::OnFirstActive() {
    if (!NewsPanel) return;
    Http::Get(Constants::Endpoint::NewsEndpoint(), WeakBind(this, [](NewsManager& news, const HttpResponse& response) {
                  if (!response.Succeeded()) return;
                  if (const std::optional<NewsArticle> article = ReadNewestArticle(response.Body))
                      news.Handle(*article);
              }));
}

void NewsManager::CloseNewsPanel() {
    NewsPanel->SetActive(false);
}

void NewsManager::Handle(const NewsArticle& article) {
    if (article.TavoNewsId == NewsArticle::kTestId && !IsDevelopmentBuild()) return;
    const std::string_view seenKey = Constants::Prefs::News::LastNewsId;
    // Any id other than the stored one counts as new, a lower one too: with 6 stored, 7 is shown,
    // and at the next start 7 is skipped unless it is persistent.
    if (article.TavoNewsId != LocalSettings::GetInt(seenKey, -1) || article.TavoNewsPersistent) {
        Title->SetText(article.TavoNewsTitle);
        Body->SetText(article.TavoNewsBody);
        KeshServer::Utilities::FetchImage(article.TavoNewsImageURL, WeakBind(this, &NewsManager::ShowWithPicture));
    }
    LocalSettings::SetInt(seenKey, article.TavoNewsId);
}

void NewsManager::ShowWithPicture(const SpritePtr& picture) {
    if (!picture) return;
    NewsImage->SetSprite(picture);
    NewsPanel->SetActive(true);
}

}  // namespace tavo
