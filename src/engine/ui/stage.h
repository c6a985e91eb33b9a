#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/sprites/atlas.h"

namespace tavo::ui {

/// What the fade groups and masks above a graphic make of it.
struct Showing {
    float Alpha = 1;
    bool BlocksTouches = true;
    std::optional<Rect> Clip;  ///< In screen pixels.
};

class GraphicVisitor {
public:
    virtual ~GraphicVisitor() = default;
    /// Must not add, move or switch objects.
    virtual void Visit(Graphic& graphic, const Showing& showing) = 0;
};

/// The canvases that are showing, which it draws and connects to the input. Reached through EngineState.
class Stage : public Referable {
public:
    Stage();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Does pending layout, then visits every enabled graphic from the back to the front.
    void Walk(GraphicVisitor& visitor);

    void Draw(OverlayList& list);

private:
    struct Layer {
        Canvas* Source = nullptr;
        int64_t Order = 0;
        int Depth = 0;  ///< How many canvases it lies within.
        size_t Arrival = 0;
    };

    void FitCanvases();
    void SortLayers();

    std::vector<Canvas*> canvases_;  ///< In the order they were shown.
    std::vector<Layer> layers_;      ///< Kept for its memory.
    Atlas atlas_;
};

}  // namespace tavo::ui
