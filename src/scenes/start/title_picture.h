#pragma once

#include <vector>

#include "engine/ui/draw/image.h"
#include "scenes/kit/node.h"

namespace tavo {

/// The island under the game's logo, with drifting clouds and waves. It fills its parent at any shape.
class TitlePicture : public ui::Widget {
public:
    /// The room, in dp, that a dialog takes: on the right in landscape, at the bottom in portrait.
    static constexpr Vector2 kDialogRoom{290, 310};

    static kit::Node Describe(std::string name);

    /// Slides the island aside for a dialog, or back to the middle.
    void MakeRoom(bool forDialog) { targetRoom_ = forDialog ? 1 : 0; }

    void OnDisable() override { room_ = targetRoom_ = 0; }
    void OnFrame() override;

private:
    void PlaceScenery(float seconds) const;
    void DriftClouds(float seconds) const;
    void RollWaves(float seconds) const;

    Ref<ui::Rectangle> sky_;
    Ref<ui::Rectangle> sea_;
    Ref<ui::Rectangle> island_;
    Ref<ui::Rectangle> logo_;
    Ref<ui::Rectangle> gulls_;
    std::vector<Ref<ui::Image>> clouds_;
    std::vector<Ref<ui::Image>> waves_;
    float room_ = 0;
    float targetRoom_ = 0;
};

}  // namespace tavo
