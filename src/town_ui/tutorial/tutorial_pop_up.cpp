/*
 * Runs a hint bubble from Init to its destruction. After each frame it follows its target, or
 * starts a search while the target is missing or inactive; once there is one, it places the bubble
 * and, if asked to block, lays the blocker over the target. A tap on the target goes through
 * TargetClicked, which runs the callback and then Disappear, while the end of a lifetime calls
 * Disappear directly. The flags clicked_, leaving_, Searching and ListenerAdded keep these steps
 * from running twice as frames and taps overlap.
 */
#include "town_ui/tutorial/tutorial_pop_up.h"

#include "core/settings/sound_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout/layout.h"

namespace tavo {
namespace {

constexpr float kBubbleFadeSeconds = 0.2f;
constexpr float kBubbleFadeInDelay = 0.1f;
constexpr int kMaxTargetSearches = 5;

}  // namespace

void TutorialPopUp::Init(std::string_view text, TargetSearch searchFunc, float time, bool forceBellow, bool setBlocker,
                         std::function<void()> onTargetClick, bool copyListeners, std::function<void()> onDisappear) {
    InfoText->SetText(text);
    Speaker->SetActive(setBlocker);
    SearchFunc = std::move(searchFunc);
    if (!SearchFunc) {
        for (ui::Rectangle* arrow : {ArrowBot.Get(), ArrowTop.Get(), ArrowLeft.Get(), ArrowRight.Get()}) {
            arrow->Object().SetActive(false);
        }
    }
    // A lifetime hides the dismiss button, and having neither lifetime nor search shows it. With a
    // search alone, the button stays as the template has it.
    if (time != kNoLifetime) {
        DismissButon->Object().SetActive(false);
        Tween::DelayedCall(time, WeakBind(this, &TutorialPopUp::Disappear)).BindTo(this);
    } else if (!SearchFunc) {
        DismissButon->Object().SetActive(true);
    }
    ui::ForceLayout(MainPanel->Object());

    ForceBellow = forceBellow;
    DismissButon->OnClick.Add(WeakBind(this, &TutorialPopUp::Disappear));
    // A bubble with a search lets touches through until FollowTarget has placed it; one without
    // needs them at once for its dismiss button.
    TotalCanvasGroup->BlocksTouches = !SearchFunc;
    FadeTo(1, kBubbleFadeInDelay);

    SetBlocker = setBlocker;
    OnTargetClicked = std::move(onTargetClick);
    CopyListeners = copyListeners;
    if (onDisappear) OnDisappear.Add(std::move(onDisappear));
    if (auto* sounds = SoundManager::Existing()) sounds->PlaySFX(SoundManager::SFXSound::PopUpOpen);
}

void TutorialPopUp::SetTarget(ui::Rectangle* target) {
    Target = target;
    FollowTarget();
}

void TutorialPopUp::Disappear() {
    // The lifetime, the dismiss button and a tap can each call this; only the first starts the
    // fade.
    if (std::exchange(leaving_, true)) return;
    FadeTo(0, 0);
    // Set after FadeTo, which replaces fade_; set earlier, it would belong to the tween that
    // FadeTo kills.
    fade_.OnComplete(WeakBind(Object(), &SceneObject::Destroy));
}

void TutorialPopUp::TargetClicked() {
    // A second tap during the fade must not take the tutorial on twice.
    if (std::exchange(clicked_, true)) return;
    Log::Info("Clicked");
    if (OnTargetClicked) OnTargetClicked();
    Disappear();
    if (ToBeDestroyed || !Target) return;
    if (auto* button = Target->Object().GetInChildren<ui::Button>()) button->OnClick.RemoveOwnedBy(this);
}

void TutorialPopUp::OnAfterFrame() {
    if (!SearchFunc) PlaceAlone();
    if (SetBlocker && DismissButon->Object().IsActive()) BlockAroundDismissButton();
    FollowTarget();
}

void TutorialPopUp::OnDestroy() {
    // Raised on destruction rather than at the start of the fade, so what follows a bubble starts
    // once it is going away for good.
    OnDisappear();
}

void TutorialPopUp::FollowTarget() {
    if (!Target || !Target->Object().IsActive()) {
        if (SearchFunc && !Searching) StartRoutine(SearchTarget());
        return;
    }
    if (Searching) return;

    PlaceBeside(Target->ScreenRect());
    TotalCanvasGroup->BlocksTouches = true;
    if (SetBlocker) {
        BlockAroundTarget();
    } else {
        Blocker->Object().SetActive(false);
    }
}

StepRoutine TutorialPopUp::SearchTarget() {
    // Drops the blocker's listener for the old target, so that a tap during the search cannot run
    // that button's actions.
    if (ToBeDestroyed) ToBeDestroyed->Destroy();
    // Set before the wait, so that FollowTarget starts no second search in the meantime.
    Searching = true;
    // Five searches in a row may fail; the next call ends the bubble. Searching stays true on this
    // way out, so no further search starts during the fade.
    if (SearchTries >= kMaxTargetSearches) {
        Disappear();
        co_return;
    }
    co_await NextFrame();
    // It may lie over the very widget that it looks for: until it first has its place, where it lets touches through,
    // or where it stood while its target moved. Once placed, it keeps the touches on it for as long as it shows.
    const bool blocks = std::exchange(TotalCanvasGroup->BlocksTouches, false);
    Target = SearchFunc();
    TotalCanvasGroup->BlocksTouches = blocks;
    // The target found may be another widget, so BlockAroundTarget has to attach to its button
    // anew.
    ListenerAdded = false;
    SearchTries = Target ? 0 : SearchTries + 1;
    Searching = false;
}

void TutorialPopUp::BlockAroundTarget() {
    // Laid again only where the target came to stand elsewhere or to show more.
    const Rect shown = ShownArea(*Target);
    const std::array<Vector2, 4> place{Target->ScreenRect().Min, Target->ScreenRect().Max, shown.Min, shown.Max};
    // The exchange comes first in the condition so that the new place is remembered whether or not
    // the blocker is showing.
    if (std::exchange(blockedFor_, place) != place || !Blocker->Object().IsActive()) {
        LayBlockerOver(*Target);
        LightUp(shown);
    }
    auto* button = Target->Object().GetInChildren<ui::Button>();
    // While the target has no button, ListenerAdded stays false and a later frame tries again.
    if (!button || std::exchange(ListenerAdded, true)) return;
    Log::Info("SetListener");
    if (CopyListeners) {
        StandInFor(*button);
    } else {
        ListenTo(*button);
    }
}

void TutorialPopUp::BlockAroundDismissButton() {
    // The hand moves with the blocker; both are laid again only where the button came to stand elsewhere.
    const Rect button = DismissButon->Area().ScreenRect();
    if (std::exchange(handFor_, button) != button || !Blocker->Object().IsActive()) {
        LayBlockerOver(DismissButon->Area());
        LightUp(button);
        // The places must be stored before HandBeside chooses among them.
        handPlaces_ = HandPlaces(button, button);
        PutHand(HandBeside(OwnWords({0, 0})), button, button);
    }
    if (!std::exchange(ListenerAdded, true)) ListenTo(*DismissButon);
}

void TutorialPopUp::LayBlockerOver(const ui::Rectangle& widget) const {
    Blocker->Object().SetActive(true);
    // Takes over the widget's pivot, so that giving both the same position makes them coincide.
    // Screen pixels become dp: 300 pixels at a scale of 2 are 150.
    Blocker->SetPivot(widget.Pivot()).SetSize(widget.ScreenRect().Size() / CanvasScale());
    Blocker->Object().SetPosition(widget.Object().Position());
}

void TutorialPopUp::LightUp(const Rect& shown) const {
    const float scale = CanvasScale();
    // Read once LayBlockerOver has laid the blocker, as the distances are measured from its edges.
    // At a scale of 2, a blocker starting at x 100 and a label at x 80 give a low.x of 10;
    // negated, it moves that edge 10 dp outward.
    const Rect blocker = Blocker->ScreenRect();
    const Vector2 low = (blocker.Min - shown.Min) / scale;
    const Vector2 high = (shown.Max - blocker.Max) / scale;
    Spotlight->Stretch({-low.x - SpotlightRim, -high.y - SpotlightRim, -high.x - SpotlightRim, -low.y - SpotlightRim});
    // A tap on a label that hangs outside the target is a tap on the target.
    Blocker->Object().GetInChildren<ui::Button>()->Area().Stretch({-low.x, -high.y, -high.x, -low.y});
}

void TutorialPopUp::StandInFor(ui::Button& button) {
    ui::Button& standIn = *Blocker->Object().GetInChildren<ui::Button>();
    standIn.Object().Get<ui::Image>()->SetEnabled(true);
    ToBeDestroyed = Object().AddChild("StandIn");
    standIn.OnClick.Add(ToBeDestroyed, [self = Ref(this), original = Ref(button)](SceneObject&) {
        // Checked before the original's click runs, because the guard in TargetClicked would come
        // too late to stop a second order or purchase from a second tap.
        if (self->clicked_) return;
        if (original) original->OnClick();
        self->TargetClicked();
    });
}

void TutorialPopUp::ListenTo(ui::Button& button) {
    // Removing first keeps a button that is found again from calling TargetClicked twice for one
    // tap.
    button.OnClick.RemoveOwnedBy(this);
    button.OnClick.Add(this, &TutorialPopUp::TargetClicked);
}

void TutorialPopUp::FadeTo(float alpha, float delay) {
    // A bubble can be dismissed while still fading in, and two running tweens would both write its
    // alpha.
    fade_.Kill();
    const auto setAlpha = [](ui::FadeGroup& group, float value) { group.Alpha = value; };
    fade_ = Tween::To(TotalCanvasGroup, &ui::FadeGroup::Alpha, setAlpha, alpha, kBubbleFadeSeconds)
                .SetDelay(delay)
                .UseRealTime();
}

}  // namespace tavo
