/*
 * Keeps the list of showing canvases and walks their object trees from back to front, for drawing
 * and for other visitors. Walk settles layout, sorts the canvases into layers and descends each
 * tree, carrying a Showing that gathers fades and clips on the way down. Draw runs such a walk
 * with a GraphicDrawer, which paints each visible graphic through the atlas.
 */
#include "engine/ui/stage.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/pointer_dispatcher.h"

namespace tavo::ui {
namespace {

Showing FadedBy(const SceneObject& object, Showing showing) {
    if (GetEnabled<Veil>(object)) {
        showing.Alpha = 0;
        showing.BlocksTouches = false;
    } else if (const auto* group = GetEnabled<FadeGroup>(object)) {
        showing.Alpha *= Clamp01(group->Alpha);
        showing.BlocksTouches = showing.BlocksTouches && group->BlocksTouches;
    }
    return showing;
}

// Goes up to the root and applies the fades on the way back down, leaving out `object` itself,
// which WalkTree handles. Only fades are gathered, so masks above a nested canvas do not clip it.
Showing FadedAbove(const SceneObject& object) {
    return object.Parent() ? FadedBy(*object.Parent(), FadedAbove(*object.Parent())) : Showing{};
}

void WalkTree(const SceneObject& object, const Showing& above, GraphicVisitor& visitor) {
    Showing showing = FadedBy(object, above);
    // Alpha cannot rise further down, nor can BlocksTouches turn true again, so the whole branch
    // can be skipped. A clear branch that still blocks touches is walked for visitors other than
    // the drawer.
    if (object.IsDestroyPending() || (showing.Alpha <= 0 && !showing.BlocksTouches)) return;

    for (const auto& component : object.Components()) {
        auto* graphic = component->IsRunning() ? component->Cast<Graphic>() : nullptr;
        if (graphic) visitor.Visit(*graphic, showing);
    }
    if (object.ChildCount() == 0) return;
    if (const auto* mask = GetEnabled<Mask>(object)) {
        // Set after the object's own graphics were visited, so a mask clips only what lies below
        // it.
        showing.Clip = showing.Clip ? showing.Clip->Intersection(mask->ScreenClip()) : mask->ScreenClip();
        if (showing.Clip->IsEmpty()) return;
    }
    for (const SceneObject* child : object.Children()) {
        // A nested canvas is a layer of its own in Walk and would be visited twice if entered
        // here.
        if (child->IsActive() && !child->Get<Canvas>()) WalkTree(*child, showing, visitor);
    }
}

class GraphicDrawer : public GraphicVisitor {
public:
    GraphicDrawer(OverlayList& list, Atlas& atlas) : list_(list), atlas_(atlas) {}

    void Visit(Graphic& graphic, const Showing& showing) override {
        if (showing.Alpha <= 0) return;
        list_.SetClip(showing.Clip);
        Painter painter(list_, atlas_, graphic.Object().WorldMatrix(), graphic.Shade * kWhite.WithAlpha(showing.Alpha),
                        showing.Clip.value_or(screen_));
        graphic.Paint(painter);
    }

private:
    OverlayList& list_;
    Atlas& atlas_;
    Rect screen_{Vector2(0), Screen::Size()};
};

}  // namespace

Stage::Stage() {
    Screen::Resized().Add(this, &Stage::FitCanvases);
    EngineState<Overlay>().OnDraw.Add(this, &Stage::Draw);
    Input::SetPointerReceiver(EngineState<PointerDispatcher>());
}

// The pointer is not owned: a canvas has to be added once and removed before it is destroyed.
void Stage::Add(Canvas& canvas) {
    canvases_.push_back(&canvas);
}

void Stage::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void Stage::Walk(GraphicVisitor& visitor) {
    FlushLayout();
    SortLayers();
    // By index: a visitor may start a walk of its own.
    for (size_t i = 0; i < layers_.size(); ++i) {
        // A nested walk refills layers_, so no reference into it may be held while the tree is
        // walked.
        const SceneObject& object = layers_[i].Source->Object();
        WalkTree(object, FadedAbove(object), visitor);
    }
}

void Stage::Draw(OverlayList& list) {
    // Has to come before the walk, as a Trim during it would destroy textures already handed to
    // the list.
    atlas_.Trim();
    GraphicDrawer drawer(list, atlas_);
    Walk(drawer);
    list.SetClip(std::nullopt);
}

void Stage::FitCanvases() {
    // Those who hear of the new size may show or hide canvases.
    for (const Ref<Canvas>& canvas : std::vector<Ref<Canvas>>(canvases_.begin(), canvases_.end())) {
        if (canvas) canvas->FitToScreen();
    }
}

void Stage::SortLayers() {
    layers_.clear();
    for (Canvas* canvas : canvases_) {
        Layer layer{.Source = canvas, .Order = canvas->SortOrder(), .Arrival = layers_.size()};
        const Canvas* outer = canvas->Outer();
        for (; outer && outer->IsRunning(); outer = outer->Outer()) {
            layer.Order += outer->SortOrder();
            ++layer.Depth;
        }
        // The loop stops early at an outer canvas that is not running, and then this one is left
        // out.
        if (!outer) layers_.push_back(layer);
    }
    // A canvas of order 0 inside one of order 10 also sums to 10, and its greater depth puts it in
    // front. With order -2 it sums to 8 and goes behind.
    std::ranges::sort(layers_, {},
                      [](const Layer& layer) { return std::tuple(layer.Order, layer.Depth, layer.Arrival); });
}

}  // namespace tavo::ui
