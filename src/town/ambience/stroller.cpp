/*
 * Each frame grows the figure while its agent has more than a doorway's depth to go and shrinks it
 * otherwise, and gives a lost destination back to the agent.
 */
#include "town/ambience/stroller.h"

#include "engine/time/clock.h"

namespace tavo {
namespace {

constexpr float kDoorwaySeconds = 0.35f;
constexpr float kDoorwayDepth = 0.35f;

}  // namespace

void Stroller::OnFrame() {
    if (Agent->Destination()) {
        goal_ = Agent->Destination();
    } else if (goal_) {
        Agent->SetDestination(*goal_);
    }
    const bool outdoors = Agent->RemainingDistance() > kDoorwayDepth;
    const float share = Clamp01(shown_ + (outdoors ? 1.0f : -1.0f) * Clock::Delta() / kDoorwaySeconds);
    if (share != shown_) ShowFigure(share);
}

void Stroller::OnDisable() {
    // Still active itself means that a parent was hidden: goal and size are kept for the return.
    if (Object().IsActiveSelf()) return;
    goal_.reset();
    ShowFigure(0);
}

void Stroller::ShowFigure(float share) {
    shown_ = share;
    // Growth slows towards the end: a share of 0.5 already shows 0.75 of Size.
    Figure->SetLocalScale(Vector3(Size * share * (2 - share)));
}

}  // namespace tavo
