/*
 * Holds the modifiers for size, place and the arrangement of children. Those for size and place
 * record changes to a Placement, which is worked out once the object and its parent exist. The
 * others are steps that look for a layout on the object or its content, and do nothing if it is
 * not there yet. So they must follow the step that makes the layout.
 */
#include "engine/platform/screen.h"
#include "engine/ui/controls/recycling_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/node.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

// Calls `Apply` on a resize and on being enabled. OnEnable reads the current screen size, so it
// needs no resize event to be up to date.
class TurnWatcher : public Component {
public:
    std::function<void(SceneObject&, bool landscape)> Apply;

    void OnCreate() override { Screen::Resized().Add(this, &TurnWatcher::Follow); }
    void OnEnable() override { Follow(); }

private:
    void Follow() const {
        // A square screen counts as portrait.
        if (IsRunning()) Apply(Object(), Screen::Width() > Screen::Height());
    }
};

}  // namespace

Node Node::Width(float width) const {
    return Placed([width](Placement& placement) { placement.Size.x = width; });
}

Node Node::Height(float height) const {
    return Placed([height](Placement& placement) { placement.Size.y = height; });
}

Node Node::Grow(float weight) const {
    return Placed([weight](Placement& placement) { placement.Weight = weight; });
}

Node Node::Expand(float weight) const {
    return Grow(weight).Placed([](Placement& placement) { placement.FillsAcross = true; });
}

// Anchors that coincide leave no span to stretch over, so the size or the content decides the
// extent. Being built on Fill, it also resets the margins.
Node Node::At(Vector2 anchor, Vector2 offset) const {
    return Fill(anchor, anchor).Placed([offset](Placement& placement) { placement.Offset = offset; });
}

Node Node::Pivot(Vector2 pivot) const {
    return Placed([pivot](Placement& placement) { placement.Pivot = pivot; });
}

Node Node::Fill(Vector2 anchorMin, Vector2 anchorMax, ui::Insets margins) const {
    return Placed([=](Placement& placement) {
        placement.Anchors = Rect{anchorMin, anchorMax};
        placement.Margins = margins;
    });
}

// For the top edge (0.5, 1), `inwards` is (0, -1) and `halfSpan` is (0.5, 0), so the anchors run
// from (0, 1) to (1, 1). With a margin of 8 the offset moves it down by 8, and the insets take 8
// off both ends.
Node Node::Dock(Vector2 edge, float margin) const {
    const Vector2 inwards = (ui::kCentre - edge) * 2.0f;
    const Vector2 halfSpan = (1.0f - glm::abs(inwards)) / 2.0f;
    // Fill must follow At: it replaces the anchors but leaves the offset.
    return At(edge, inwards * margin).Fill(edge - halfSpan, edge + halfSpan, ui::Insets::All(margin));
}

Node Node::Gap(float gap) const {
    return Do([gap](SceneObject& object) {
        if (auto* stack = ContentOf(object).Get<ui::StackLayout>()) stack->SetSpacing(gap);
        if (auto* grid = ContentOf(object).Get<ui::GridLayout>()) grid->SetSpacing({gap, gap});
        // A recycling view keeps its own spacing, so it is sought on the widget itself and not on
        // its content.
        if (auto* list = object.Get<ui::RecyclingView>()) list->Spacing = gap;
    });
}

Node Node::Pad(ui::Insets padding) const {
    return Do([padding](SceneObject& object) {
        if (auto* group = ContentOf(object).Get<ui::LayoutGroup>()) group->SetPadding(padding);
        if (auto* list = object.Get<ui::RecyclingView>()) list->Padding = padding;
    });
}

Node Node::Align(Vector2 alignment) const {
    return Do([alignment](SceneObject& object) {
        if (auto* group = ContentOf(object).Get<ui::LayoutGroup>()) group->SetAlignment(alignment);
        if (auto* text = object.Get<ui::Text>()) text->SetAlignment(alignment);
    });
}

Node Node::Equal() const {
    return Do([](SceneObject& object) {
        if (auto* stack = ContentOf(object).Get<ui::StackLayout>()) stack->SetEqualSizes(true);
    });
}

// Adds a new watcher on each call, so several callbacks can live on one object.
Node Node::WhenTurned(std::function<void(SceneObject&, bool)> apply) const {
    return Do([apply = std::move(apply)](SceneObject& object) { object.Add<TurnWatcher>().Apply = apply; });
}

}  // namespace tavo::kit
