#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// A hint bubble that points at a widget and follows it. Make one from its template below a canvas, then call Init.
class TutorialPopUp : public Component {
public:
    using TargetSearch = std::function<ui::Rectangle*()>;
    static constexpr float kNoLifetime = -1;
    /// Where the bubble stands from its target.
    enum class Side { Right, Left, Above, Below };

    float YOffset = 0;   ///< Between the bubble and its target, in dp.
    float XPadding = 0;  ///< The least gap to the screen's four edges, in dp.
    float MaxWidth = 0;  ///< The widest the bubble grows, in dp.
    /// In dp, of a tail whose bubble stands at the gap: its width, and its length out from the border's middle line. It
    /// grows by as much as the bubble stands off.
    Vector2 TailSize{0};
    Ref<ui::Rectangle> MainPanel;
    Ref<ui::FadeGroup> TotalCanvasGroup;
    Ref<ui::Rectangle> ArrowBot;
    Ref<ui::Rectangle> ArrowTop;
    Ref<ui::Rectangle> ArrowLeft;   ///< Shown while the bubble is right of its target.
    Ref<ui::Rectangle> ArrowRight;  ///< Shown while the bubble is left of its target.
    Ref<ui::Button> DismissButon;
    Ref<ui::Text> InfoText;
    Ref<SceneObject> Speaker;    ///< The picture of who is talking, shown when the bubble blocks.
    Ref<ui::Rectangle> Blocker;  ///< Holds a button with a disabled image, and shades over the rest of the screen.
    Ref<ui::Rectangle> Hand;     ///< In the blocker; points at the target from outside it. Its pivot is the fingertip.
    Ref<ui::Rectangle> Spotlight;  ///< In the blocker; rings and leaves undimmed all that the target shows.
    float SpotlightRim = 0;        ///< Between what the target shows and the ring, in dp.
    bool ForceBellow = false;
    Ref<ui::Rectangle> Target;
    bool Above = true;
    Side Placed = Side::Above;
    bool ListenerAdded = false;
    bool SetBlocker = false;
    std::function<void()> OnTargetClicked;
    Event<> OnDisappear;
    bool CopyListeners = false;      ///< The blocker takes the tap and runs the target's click actions.
    Ref<SceneObject> ToBeDestroyed;  ///< Owns the blocker's listeners while it stands in for the current target.
    TargetSearch SearchFunc;
    int SearchTries = 0;  ///< Searches in a row that found nothing.
    bool Searching = false;

    /// `time` is the lifetime in real seconds. With neither that nor a search, the bubble shows its dismiss button.
    void Init(std::string_view text, TargetSearch searchFunc = {}, float time = kNoLifetime, bool forceBellow = false,
              bool setBlocker = false, std::function<void()> onTargetClick = {}, bool copyListeners = false,
              std::function<void()> onDisappear = {});
    void SetTarget(ui::Rectangle* target);
    /// The widget with everything drawn within it, such as the label that hangs under a cell's picture, on the screen.
    static Rect ShownArea(const ui::Rectangle& widget);
    /// Fades out, then destroys the bubble.
    void Disappear();
    void TargetClicked();

    void OnAfterFrame() override;
    /// What follows a bubble must not start while the game is being torn down.
    void OnQuit() override { OnDisappear.Clear(); }
    void OnDestroy() override;

    /// Told how long each search for a bubble's place took, in seconds; unset in play. For measuring, per engine.
    static std::function<void(double seconds)>& Searched();

private:
    void FollowTarget();
    /// Where the bubble stands from its target.
    struct Stand {
        Side On = Side::Above;
        float Off = 0;  ///< In dp, beyond the gap, by as much as the tail grows.
        float Along =
            0;  ///< In dp, from the target's middle to the bubble's, along that side, before the screen's edges.
    };
    /// What a place covers, weighed: first of what counts (what can be tapped now, another bubble, what shares the
    /// target's panel), then of the rest.
    struct Weight {
        float Counts = 0;
        float Rest = 0;
        /// The part of Counts that lies over what can be tapped now, or over another bubble.
        float Tapped = 0;
        Weight& operator+=(const Weight& other);
        bool operator<(const Weight& other) const;
        bool IsNone() const { return Counts == 0 && Rest == 0; }
    };
    struct InTheWayOf {
        Rect Place;
        float Weight = 0;
        bool Counts = false;
        bool Tappable = false;
    };
    void PlaceBeside(const Rect& target);
    /// One without a target stands across the middle of the screen, as near its centre as covers least.
    void PlaceAlone();
    void ChooseStand(const Rect& target, const Rect& shown);
    /// Lays the bubble out at the widest it may grow, which keeps each given line of its text whole where the screen
    /// allows; the steward gives way where the lines break only beside it.
    void FitWhole() const;
    /// Where the bubble of `size` would stand; `shown` is the target with what it draws outside its rectangle.
    Rect BodyAt(const Stand& stand, Vector2 size, const Rect& target, const Rect& shown) const;
    /// Where the tail of a bubble at `body` meets its border, along that side; none if it would point beside the
    /// target.
    std::optional<float> TailAt(Side side, const Rect& target, const Rect& body) const;
    /// What the tail takes between the bubble and what the target shows.
    Rect TailPlace(Side side, float at, const Rect& shown, const Rect& body) const;
    /// What the bubble should not cover, on the screen, with how much each matters.
    std::vector<InTheWayOf> InTheWay();
    /// Stops once what it has found covers more of what counts than `bound` does, which it can then no longer beat.
    Weight Covered(const Rect& place, const Weight* bound = nullptr) const;
    void FitWidth(float width) const;
    void PointArrows(const Rect& target, const Rect& body) const;
    struct HandPlace {
        Vector2 Tip;  ///< On the screen.
        float Turn = 0;
        Rect Place;
        Weight Covered;  ///< Of what is in the way.
    };
    /// The places where the hand could point at the target from outside it, with what each covers but the bubble.
    std::vector<HandPlace> HandPlaces(const Rect& target, const Rect& shown) const;
    /// What of the bubble the hand must leave in sight, and how much each counts.
    using Kept = std::array<std::pair<Rect, float>, 2>;
    /// What a hand at `place` counts for lying over what is kept, each part by its share.
    static float KeptCovered(const Rect& place, const Kept& kept);
    /// The place of those that covers the least, leaving `kept` in sight.
    std::optional<HandPlace> HandBeside(const Kept& kept) const;
    /// Pointing at its own button, the hand may lie on the bubble beside it, but not on its words or the steward,
    /// the bubble moved by `shift`.
    Kept OwnWords(Vector2 shift) const;
    /// Puts the hand beside the blocker, which follows the target, so that it moves along with it.
    void PutHand(const std::optional<HandPlace>& hand, const Rect& target, const Rect& shown) const;
    StepRoutine SearchTarget();
    void BlockAroundTarget();
    void BlockAroundDismissButton();
    void LayBlockerOver(const ui::Rectangle& widget) const;
    /// Widens the spotlight from the blocker's rectangle to `shown`, in screen pixels.
    void LightUp(const Rect& shown) const;
    void StandInFor(ui::Button& button);
    void ListenTo(ui::Button& button);
    void FadeTo(float alpha, float delay);
    float CanvasScale() const { return Object().WorldScale().x; }

    Tween fade_;
    /// What the stand was chosen for: the target, what it showed where, and the screen's size. A target that moves
    /// takes the bubble along at its stand, which is chosen again once it rests.
    const ui::Rectangle* chosenTarget_ = nullptr;
    Rect chosenShown_;
    Vector2 chosenScreen_{0};
    Rect lastShown_;
    int stillFrames_ = 0;
    Stand stand_;
    Rect handFor_;  ///< Where the dismiss button stood when the blocker and the hand were laid beside it.
    std::array<Vector2, 4> blockedFor_{};  ///< The target's rectangle and what it shows, when the blocker was laid.
                                           ///< ///< The dismiss button's place that the hand was put beside.
    std::vector<InTheWayOf> inTheWay_;
    std::vector<HandPlace> handPlaces_;
    bool clicked_ = false;
    bool leaving_ = false;
};

}  // namespace tavo
