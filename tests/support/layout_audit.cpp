#include "tests/support/layout_audit.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/pointer/handler_set.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/stage.h"
#include "engine/ui/text/text.h"

namespace tavo::test {
namespace {

constexpr float kSmallestTargetDp = 48;
constexpr float kSmallestTextSp = 12;
constexpr float kAuditSlackDp = 0.5f;
/// Lines are taller than their ink, so their boxes may share this much.
constexpr float kLineSlackDp = 4;
constexpr float kOpaqueEnough = 0.5f;

bool LiesWithin(const Rect& inner, const Rect& outer) {
    const float slack = kAuditSlackDp * Screen::PixelsPerDp();
    return ui::Insets::All(-slack).Shrink(outer).Intersection(inner) == inner;
}

class LayoutAuditor : public ui::GraphicVisitor {
public:
    explicit LayoutAuditor(const SceneObject* within) : within_(within) {}

    void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
        if (showing.Alpha <= 0 || (within_ && !graphic.Object().IsWithin(*within_))) return;
        if (graphic.TakesTouches && showing.BlocksTouches) NoteTarget(graphic, showing);
        if (const auto* text = dynamic_cast<ui::Text*>(&graphic)) {
            if (text->GetColor().A > 0 && !text->GetText().empty()) AuditText(*text, showing);
        } else if (dynamic_cast<ui::Image*>(&graphic) && graphic.GetColor().A * showing.Alpha >= kOpaqueEnough) {
            const Rect cover = Clipped(graphic.Area().ScreenRect(), showing);
            std::erase_if(uncoveredTexts_, [&cover](const Placed& text) { return cover.Overlaps(text.Box); });
        }
    }

    std::vector<std::string> Finish() {
        for (const Placed& target : targets_) {
            const Vector2 size = target.Box.Size() / Screen::PixelsPerDp();
            if (std::min(size.x, size.y) < kSmallestTargetDp - kAuditSlackDp) {
                Report(*target.Object, fmt::format("touch target of {:.0f} x {:.0f} dp", size.x, size.y));
            }
        }
        return std::move(faults_);
    }

private:
    struct Placed {
        const SceneObject* Object;
        Rect Box;  ///< In screen pixels.
    };

    static Rect Clipped(const Rect& box, const ui::Showing& showing) {
        return showing.Clip ? box.Intersection(*showing.Clip) : box;
    }

    void Report(const SceneObject& object, std::string_view fault) {
        faults_.push_back(fmt::format("{}: {}", object.Path(), fault));
    }

    /// A control is as large as all the graphics that lead touches to it.
    void NoteTarget(ui::Graphic& graphic, const ui::Showing& showing) {
        const SceneObject* control = ui::FindHandling<ui::TapHandler>(&graphic.Object());
        if (!control) control = ui::FindHandling<ui::PressHandler>(&graphic.Object());
        if (!control) return;

        const Rect box = graphic.Area().LocalToScreen(graphic.TouchRect());
        const auto known = std::ranges::find(targets_, control, &Placed::Object);
        if (known != targets_.end()) {
            known->Box = known->Box.Union(box);
            return;
        }
        targets_.push_back({control, box});
        AuditPlace(graphic.Object(), graphic.Area().ScreenRect(), showing);
    }

    void AuditPlace(SceneObject& object, const Rect& box, const ui::Showing& showing) {
        const Rect shown = Clipped(box, showing);
        if (!shown.IsEmpty() && !LiesWithin(shown, {Vector2(0), Screen::Size()})) Report(object, "off the screen");

        // What scrolls, or is being typed, may rightly run past its mask.
        const bool movable = ui::FindHandling<ui::DragHandler>(&object) || ui::FindHandling<ui::FocusHandler>(&object);
        if (showing.Clip && !movable && !LiesWithin(box, *showing.Clip)) Report(object, "clipped by a mask");
    }

    void AuditText(const ui::Text& text, const ui::Showing& showing) {
        SceneObject& object = text.Object();
        const ui::TextBlock& block = text.Block();
        const Vector2 room = text.Area().Size();
        const auto report = [&](std::string_view fault) {
            Report(object, fmt::format("{} in \"{}\"", fault, text.GetText()));
        };

        if (text.Parsed().ShowsRawTag) report("raw tag");
        if (block.LacksPicture) report("unknown sprite");
        if (block.Truncated) report("text cut short");
        if (block.SplitsWord) report("word split");
        if (!block.Fits(room + Vector2(kAuditSlackDp, kLineSlackDp)) && !ui::FindHandling<ui::FocusHandler>(&object)) {
            report(fmt::format("{:.0f} x {:.0f} dp overflow {:.0f} x {:.0f}", block.Bounds.Width(),
                               block.Bounds.Height(), room.x, room.y));
        }
        const float size = block.Size * object.WorldScale().y / Screen::PixelsPerDp();
        if (size > 0 && size < kSmallestTextSp - 0.01f) report(fmt::format("text of {:.1f} sp", size));

        const Rect ink = text.Area().LocalToScreen(ui::Insets::Symmetric(0, kLineSlackDp / 2).Shrink(text.TextRect()));
        AuditPlace(object, ink, showing);
        const Rect shown = ui::Insets::All(1).Shrink(Clipped(ink, showing));
        for (const Placed& other : uncoveredTexts_) {
            if (other.Box.Overlaps(shown)) report("overlap with " + other.Object->Path());
        }
        uncoveredTexts_.push_back({&object, shown});
    }

    const SceneObject* within_;
    std::vector<Placed> targets_;
    std::vector<Placed> uncoveredTexts_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> AuditLayout(const SceneObject* within) {
    LayoutAuditor auditor(within);
    EngineState<ui::Stage>().Walk(auditor);
    return auditor.Finish();
}

}  // namespace tavo::test
