#include "tests/support/layout_audit.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/pointer/handler_set.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/stage.h"
#include "engine/ui/text/text.h"
#include "tests/support/widget_search.h"

namespace tavo::test {
namespace {

constexpr float kSmallestTargetDp = 48;
constexpr float kSmallestTextSp = 12;
constexpr float kAuditSlackDp = 0.5f;
/// Lines are taller than their ink, so their boxes may share this much.
constexpr float kLineSlackDp = 4;
constexpr float kOpaqueEnough = 0.5f;
/// How many points along each way out from a control's middle are tried for touches.
constexpr int kReachSteps = 48;

const SceneObject* ControlOf(SceneObject* object) {
    const SceneObject* control = ui::FindHandling<ui::TapHandler>(object);
    return control ? control : ui::FindHandling<ui::PressHandler>(object);
}

/// Where a touch at a screen point lands, as the hit test finds it, and what is drawn topmost there of what takes
/// touches: the two differ where a widened touch area reaches over another control.
struct Landing {
    Vector2 Point{0};
    ui::Graphic* Touched = nullptr;
    ui::Graphic* Drawn = nullptr;
    int TouchedOrder = -1;  ///< How many graphics the walk had visited before the touched one.
};

/// Finds where each of many touches lands in one walk.
class LandingFinder : public ui::GraphicVisitor {
public:
    explicit LandingFinder(std::vector<Landing>& landings) : landings_(landings) {}

    void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
        const int order = order_++;
        if (!graphic.TakesTouches || !showing.BlocksTouches) return;
        const Rect touch = graphic.TouchRect();
        const Rect drawn = graphic.Area().LocalRect();
        for (Landing& landing : landings_) {
            if (showing.Clip && !showing.Clip->Contains(landing.Point)) continue;
            const Vector2 local = graphic.Area().ScreenToLocal(landing.Point);
            if (touch.Contains(local)) landing = {landing.Point, &graphic, landing.Drawn, order};
            if (drawn.Contains(local)) landing.Drawn = &graphic;
        }
    }

private:
    std::vector<Landing>& landings_;
    int order_ = 0;
};

bool LiesWithin(const Rect& inner, const Rect& outer) {
    const float slack = kAuditSlackDp * Screen::PixelsPerDp();
    return ui::Insets::All(-slack).Shrink(outer).Intersection(inner) == inner;
}

class LayoutAuditor : public ui::GraphicVisitor {
public:
    explicit LayoutAuditor(const SceneObject* within) : within_(within) {}

    void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
        order_++;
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
        for (const Target& target : targets_) {
            const Vector2 size = target.Box.Size() / Screen::PixelsPerDp();
            if (std::min(size.x, size.y) < kSmallestTargetDp - kAuditSlackDp) {
                Report(*target.Object, fmt::format("touch target of {:.0f} x {:.0f} dp", size.x, size.y));
            }
        }
        // Where they are large enough, whether touches still reach them there.
        std::erase_if(targets_, [](const Target& target) {
            const Vector2 size = target.Box.Size() / Screen::PixelsPerDp();
            return std::min(size.x, size.y) < kSmallestTargetDp - kAuditSlackDp;
        });
        AuditReach();
        return std::move(faults_);
    }

private:
    struct Placed {
        const SceneObject* Object;
        Rect Box;  ///< In screen pixels.
    };

    struct Target {
        const SceneObject* Object;
        Rect Box;                      ///< Where its graphics take touches, in screen pixels.
        Rect Drawn;                    ///< What of them shows within their masks.
        std::optional<Rect> Scrolled;  ///< The mask of the view that it scrolls in, if any.
        bool PartlyShown = false;      ///< Part of it has scrolled out of view.
        int Order = 0;                 ///< Of its first graphic in the walk.
    };

    static Rect Clipped(const Rect& box, const ui::Showing& showing) {
        return showing.Clip ? box.Intersection(*showing.Clip) : box;
    }

    void Report(const SceneObject& object, std::string_view fault) {
        faults_.push_back(fmt::format("{}: {}", object.Path(), fault));
    }

    /// A control is as large as all the graphics that lead touches to it.
    void NoteTarget(ui::Graphic& graphic, const ui::Showing& showing) {
        const SceneObject* control = ControlOf(&graphic.Object());
        if (!control) return;

        const Rect box = graphic.Area().LocalToScreen(graphic.TouchRect());
        const Rect drawn = Clipped(graphic.Area().ScreenRect(), showing);
        const bool scrolls = showing.Clip && ui::FindHandling<ui::DragHandler>(&graphic.Object());
        const std::optional<Rect> scrolled = scrolls ? showing.Clip : std::nullopt;
        const bool partly = scrolls && !LiesWithin(graphic.Area().ScreenRect(), *showing.Clip);
        const auto known = std::ranges::find(targets_, control, &Target::Object);
        if (known != targets_.end()) {
            known->Box = known->Box.Union(box);
            if (!drawn.IsEmpty()) known->Drawn = known->Drawn.IsEmpty() ? drawn : known->Drawn.Union(drawn);
            known->PartlyShown = known->PartlyShown || partly;
            return;
        }
        targets_.push_back({control, box, drawn, scrolled, partly, order_ - 1});
        AuditPlace(graphic.Object(), graphic.Area().ScreenRect(), showing);
    }

    /// What is drawn over a control may leave too little of its touch area, and a widened touch area may reach over
    /// another control. Touches are tried from each control's middle outwards, left, right, down and up, for how far
    /// they still land on it; across and along, that must make a full target. A control that something else is drawn
    /// over keeps a full target of its own, or lies hidden under it where no touch reaches it.
    void AuditReach() {
        const float ppd = Screen::PixelsPerDp();
        const float reach = kSmallestTargetDp - kAuditSlackDp;
        constexpr std::array<Vector2, 4> kWays{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        std::vector<Landing> landings;
        for (const Target& target : targets_) {
            const Vector2 middle = target.Drawn.Centre();
            landings.push_back({middle});
            for (const Vector2 way : kWays) {
                for (int step = 1; step <= kReachSteps; ++step) {
                    landings.push_back({middle + way * (reach * ppd * step / kReachSteps)});
                }
            }
        }
        LandingFinder finder(landings);
        EngineState<ui::Stage>().Walk(finder);

        const Rect screen{Vector2(0), Screen::Size()};
        const auto reaches = [](const Target& target, const ui::Graphic* graphic) {
            // The controls that a control holds are parts of its area.
            const SceneObject* control = graphic ? ControlOf(&graphic->Object()) : nullptr;
            return control && control->IsWithin(*target.Object);
        };
        auto landing = landings.begin();
        for (const Target& target : targets_) {
            const Landing middle = *landing++;
            std::array<float, 4> reached{};
            bool covered = false;
            const ui::Graphic* cover = nullptr;
            int touched = reaches(target, middle.Touched) ? 1 : 0;
            for (float& far : reached) {
                bool blocked = false;
                for (int step = 1; step <= kReachSteps; ++step, ++landing) {
                    if (reaches(target, landing->Touched)) ++touched;
                    // Past the screen's edge a finger still lands on it; past its view's mask it comes in by scrolling.
                    const bool beyond = !screen.Contains(landing->Point) ||
                                        (target.Scrolled && !target.Scrolled->Contains(landing->Point));
                    if (blocked || beyond || reaches(target, landing->Touched)) {
                        if (!blocked) far = reach * step / kReachSteps;
                        continue;
                    }
                    blocked = true;
                    if (!covered && CoversFromElsewhere(target, *landing)) {
                        covered = true;
                        cover = landing->Touched;
                    }
                }
            }
            // Hidden, or partly scrolled away, which brings the rest into view.
            if (target.Drawn.IsEmpty() || target.PartlyShown || !middle.Drawn) continue;
            if (!reaches(target, middle.Drawn)) cover = middle.Drawn;
            if (cover && !reaches(target, middle.Touched)) {
                // Under something else: hidden whole, or keeping a full target of its own beside what covers it, as a
                // backdrop that closes a list does.
                if (touched > 0 && !FullTargetBeside(target.Drawn, cover->Area().ScreenRect())) {
                    Report(*target.Object, fmt::format("{} lies over its middle, yet {} of the touches around it land "
                                                       "on it",
                                                       cover->Object().Path(), touched));
                }
                continue;
            }
            if (!reaches(target, middle.Touched)) {
                Report(*target.Object, "a tap at its middle lands on " + ControlOf(&middle.Touched->Object())->Path());
                continue;
            }
            const Vector2 size(reached[0] + reached[1], reached[2] + reached[3]);
            if (std::min(size.x, size.y) < reach - 0.01f) {
                Report(*target.Object, fmt::format("touch reaches it over only {:.0f} x {:.0f} dp{}", size.x, size.y,
                                                   cover ? ", the rest under " + cover->Object().Path() : ""));
            }
        }
    }

    /// Whether `drawn` leaves a full target on some side of `cover`.
    static bool FullTargetBeside(const Rect& drawn, const Rect& cover) {
        const float least = (kSmallestTargetDp - kAuditSlackDp) * Screen::PixelsPerDp();
        const float across =
            drawn.Height() >= least ? std::max(cover.Min.x - drawn.Min.x, drawn.Max.x - cover.Max.x) : 0;
        const float along = drawn.Width() >= least ? std::max(cover.Min.y - drawn.Min.y, drawn.Max.y - cover.Max.y) : 0;
        return std::max(across, along) >= least;
    }

    /// Whether another widget is drawn over part of a control. What is drawn over it by its own group (a rule, a
    /// badge) belongs to its touch area, and one that takes touches there is a fault of that area.
    static bool CoversFromElsewhere(const Target& target, const Landing& landing) {
        const SceneObject* group = target.Object->Parent();
        return landing.TouchedOrder > target.Order && group && !landing.Touched->Object().IsWithin(*group) &&
               landing.Touched->Area().ScreenRect().Overlaps(ui::Insets::All(1).Shrink(target.Drawn));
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
    int order_ = 0;  ///< Of the graphic being visited; the hit tests' walk meets them in the same order.
    std::vector<Target> targets_;
    std::vector<Placed> uncoveredTexts_;
    std::vector<std::string> faults_;
};

}  // namespace

Rect ShownRectAt(std::string_view path) {
    for (const SceneObject* object : ObjectsAt(path)) {
        if (!object->IsActive()) continue;
        if (const Rect shown = ShownRect(*object); !shown.IsEmpty()) return shown;
    }
    return {};
}

float GapBetween(const Rect& a, const Rect& b) {
    const Vector2 gaps = glm::max(b.Min - a.Max, a.Min - b.Max);
    return std::max(gaps.x, gaps.y) / Screen::PixelsPerDp();
}

std::vector<std::string> AuditLayout(const SceneObject* within) {
    LayoutAuditor auditor(within);
    EngineState<ui::Stage>().Walk(auditor);
    return auditor.Finish();
}

}  // namespace tavo::test
