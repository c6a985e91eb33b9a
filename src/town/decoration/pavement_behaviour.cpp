/*
 * An endless routine casts a ray down on one border piece in each frame, which spreads the cost,
 * and shows or hides the piece by what lies beneath. After a round it rests, so a new neighbour
 * may be noticed some ten seconds late.
 */
#include "engine/physics/physics.h"
#include "town/decoration/decoration.h"

namespace tavo {
namespace {

constexpr float kPavementRestSeconds = 10;

void FitBorderPiece(SceneObject& piece) {
    // Starting one unit above the piece lets the ray meet a surface at the piece's own height.
    const auto hit = Physics::Raycast({piece.Position() + kUp, -kUp}, Physics::kEndless, MaskOf(kGroundworkLayer));
    // Groundwork other than a pavement's main surface leaves the piece as it was.
    if (hit && !hit->Object().Get<PavementMain>()) return;
    if (piece.Name() == "Side") piece.SetActive(!hit);
    if (piece.Name() == "SideBlend") piece.SetActive(hit.has_value());
}

}  // namespace

void PavementBehaviour::OnFirstActive() {
    for (SceneObject* child : Object().Children()) {
        if (!child->Get<PavementMain>()) CheckPoints.emplace_back(child);
    }
    check_ = StartRoutine(CheckPavementParts());
}

void PavementBehaviour::OnEnable() {
    // Hiding the town for the arena ends the routine.
    if (!CheckPoints.empty() && !check_.IsRunning()) check_ = StartRoutine(CheckPavementParts());
}

StepRoutine PavementBehaviour::CheckPavementParts() {
    while (true) {
        for (size_t i = 0; i < CheckPoints.size(); ++i) {
            co_await NextFrame();
            if (CheckPoints[i]) FitBorderPiece(*CheckPoints[i]);
        }
        co_await WaitSeconds(kPavementRestSeconds);
    }
}

}  // namespace tavo
