/*
 * Places the target afresh in each frame from the time since Play, so changed waypoints count from
 * the next frame. MoveTo turns that time into a waypoint index and a share of the way on. OnCurve
 * turns these into a position and a focus point.
 */
#include "engine/cinema/camera_path.h"

#include "engine/time/clock.h"

namespace tavo {
namespace {

/// The Catmull-Rom curve through one field of the waypoints, `t` of the way from `index` to the next.
Vector3 OnCurve(std::span<const CameraPath::Waypoint> waypoints, Vector3 CameraPath::Waypoint::* field, int index,
                float t) {
    const int last = static_cast<int>(waypoints.size()) - 1;
    // Past either end, the end waypoint serves as its own neighbour. There has to be at least one.
    const auto at = [&](int offset) { return waypoints[std::clamp(index + offset, 0, last)].*field; };
    const Vector3 step = at(1) - at(0);
    const Vector3 leaving = (at(1) - at(-1)) / 2.0f;
    const Vector3 arriving = (at(2) - at(0)) / 2.0f;
    return at(0) +
           t * (leaving + t * (3.0f * step - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * step)));
}

}  // namespace

void CameraPath::Play() {
    MoveTo(0);
}

void CameraPath::OnFrame() {
    if (playing_) MoveTo(seconds_ + Clock::Delta());
}

void CameraPath::MoveTo(float seconds) {
    seconds_ = seconds;
    const int last = static_cast<int>(Waypoints.size()) - 1;
    int index = 0;
    // With stretches of 2 s and 3 s, 4 s give index 1 with 2 s left, a share of 0.667. `>=` also
    // skips stretches of 0 s, which would divide by zero below.
    for (; index < last && seconds >= Waypoints[index].Seconds; ++index) seconds -= Waypoints[index].Seconds;
    playing_ = index < last;
    const float share = playing_ ? seconds / Waypoints[index].Seconds : 0;
    progress_ = static_cast<float>(index) + share;

    if (!Target || Waypoints.empty()) return;
    Target->SetPosition(OnCurve(Waypoints, &Waypoint::Position, index, share));
    Target->LookAt(OnCurve(Waypoints, &Waypoint::Focus, index, share));
}

}  // namespace tavo
