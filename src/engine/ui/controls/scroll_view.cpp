/*
 * Turns drags, wheel notches and glides into positions of the content, which itself holds the
 * current offset. While a finger drags, OnAfterFrame measures the content's speed; once it lifts,
 * the same method lets Coast carry on with that speed. Coast heads for the end of a glide if there
 * is one, and otherwise slows the content and draws it back within its ends. SetOffset and Shift
 * also move pulledTo_ and lastOffset_, so that their jumps are not measured as speed.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/time/clock.h"

namespace tavo::ui {
namespace {

constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestingSpeed = 4;
constexpr float kSpeedResponse = 20;  ///< How fast the measured speed follows the finger, per second.
constexpr float kSpringRate = 14;
constexpr float kGlideRate = 16;
constexpr float kBrakeRate = 40;
constexpr float kMostOverscroll = 90;
constexpr float kRestingOverscroll = 0.25f;
constexpr float kWheelStep = 56;
constexpr float kShortestThumb = 24;

}  // namespace

// Content moves left when scrolled right, and y points up, so only x changes sign: position (-30,
// 120) is offset (30, 120).
Vector2 ScrollView::Offset() const {
    return Content->AnchoredPosition() * Vector2(-1, 1);
}

Vector2 ScrollView::MaxOffset() const {
    return glm::max(Content->Size() - Viewport().Size(), 0.0f) * FreeAxes();
}

void ScrollView::SetOffset(Vector2 offset) {
    velocity_ = {0, 0};
    glide_.reset();
    pulledTo_ = lastOffset_ = Clamped(offset);
    MoveContent(pulledTo_);
}

void ScrollView::Shift(Vector2 distance) {
    pulledTo_ += distance;
    lastOffset_ += distance;
    MoveContent(Offset() + distance);
    if (glide_) *glide_ += distance;
}

void ScrollView::GlideTo(Vector2 offset) {
    velocity_ = {0, 0};
    glide_ = Clamped(offset);
    // Already there, it must not count as gliding: callers may ask IsAtRest straight after.
    if (*glide_ == Offset()) glide_.reset();
}

bool ScrollView::IsAtRest() const {
    // The exact comparisons can hold because Coast snaps small speeds and distances to their final
    // values.
    return !finger_ && !glide_ && velocity_ == Vector2(0) && Clamped(Offset()) == Offset();
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetOffset({Offset().x, (1 - position) * MaxOffset().y});
}

void ScrollView::OnAfterFrame() {
    const float seconds = Clock::RealDelta();
    // The speed below is a distance divided by this time, so a frame without time is skipped.
    if (!Content || seconds <= 0) return;
    if (finger_) {
        // A finger that stops moving lets the speed fade over the next frames, so lifting it then
        // does not fling the content.
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, seconds * kSpeedResponse);
    } else {
        Coast(seconds);
    }
    lastOffset_ = Offset();
    ShowThumb();
}

void ScrollView::OnDisable() {
    finger_.reset();
    velocity_ = {0, 0};
    glide_.reset();
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    // A second finger leaves a running drag alone; otherwise a touch halts the content before any
    // drag begins.
    if (finger_) return;
    velocity_ = {0, 0};
    glide_.reset();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    return !PassesCrossDrags || (std::abs(event.Delta.x) > std::abs(event.Delta.y) ? Horizontal : Vertical);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (finger_ || !Content) return;
    finger_ = event.FingerId;
    glide_.reset();
    pulledTo_ = lastOffset_ = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger_ != event.FingerId) return;
    const Rectangle& viewport = Viewport();
    const Vector2 moved = viewport.ScreenToLocal(event.Position) - viewport.ScreenToLocal(event.Position - event.Delta);
    // The sum is finite only if both parts are, so one test keeps NaN and infinity out of
    // pulledTo_.
    if (!std::isfinite(moved.x + moved.y)) return;
    pulledTo_ += moved * Vector2(-1, 1) * FreeAxes();
    const Vector2 within = Clamped(pulledTo_);
    const Vector2 beyond = pulledTo_ - within;
    // Resistance grows with the pull: 60 beyond an end shows as 60 * 90 / (60 + 180) = 22.5, 180
    // shows as 45, and 90 is never reached.
    MoveContent(within + beyond * kMostOverscroll / (glm::abs(beyond) + 2 * kMostOverscroll));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (finger_ == event.FingerId) finger_.reset();
}

void ScrollView::OnWheel(const PointerEvent&, float notches) {
    if (Content) SetOffset(Offset() - notches * kWheelStep * (Vertical ? Vector2(0, 1) : Vector2(1, 0)));
}

void ScrollView::MoveContent(Vector2 offset) const {
    if (offset != Offset()) Content->SetAnchoredPosition(offset * Vector2(-1, 1));
}

void ScrollView::Coast(float seconds) {
    if (glide_) {
        // The distance left shrinks exponentially, so the pace does not depend on the frame rate.
        const Vector2 left = (Offset() - *glide_) * std::exp(-kGlideRate * seconds);
        MoveContent(glm::length(left) < kRestingOverscroll ? *glide_ : *glide_ + left);
        if (Offset() == *glide_) glide_.reset();
        return;
    }
    Vector2 offset = Offset() + velocity_ * seconds;
    const Vector2 within = Clamped(offset);
    for (const Axis axis : kAxes) {
        const int i = IndexOf(axis);
        // However fast the fling, the content goes no further than this past an end.
        const float beyond = std::clamp(offset[i] - within[i], -kMostOverscroll, kMostOverscroll);
        velocity_[i] *= beyond == 0 ? std::pow(kSpeedKeptPerSecond, seconds) : std::exp(-kBrakeRate * seconds);
        if (std::abs(velocity_[i]) < kRestingSpeed) velocity_[i] = 0;
        // Within the ends beyond is 0 and the offset stays as it is; past them the excess decays,
        // then snaps to the end itself.
        offset[i] = within[i] + (std::abs(beyond) < kRestingOverscroll ? 0 : beyond * std::exp(-kSpringRate * seconds));
    }
    MoveContent(offset);
}

void ScrollView::ShowThumb() const {
    if (!Thumb) return;
    const float range = MaxOffset().y;
    Thumb->SetEnabled(range >= 1);
    // Also keeps the division by range below away from zero.
    if (range < 1) return;

    Rectangle& thumb = Thumb->Area();
    const float rail = thumb.Parent()->Height();
    const float length = std::max(rail * Viewport().Height() / Content->Height(), kShortestThumb);
    // The clamp holds the thumb inside its rail while the content is pulled past an end.
    const Vector2 place(0, -(rail - length) * Clamp01(Offset().y / range));
    if (thumb.Height() != length || thumb.AnchoredPosition() != place)
        thumb.Place(kTop, place, {thumb.Width(), length});
}

}  // namespace tavo::ui
