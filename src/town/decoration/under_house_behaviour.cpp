/*
 * Foundations find each other by rays cast outwards from their connector pieces. A frame after it
 * is enabled, a foundation notes its stance, shows the neighbours' pieces that its rays hit and
 * hides its own that hit nothing. When destroyed it returns to that stance and casts again, to
 * hide what it had shown.
 */
#include "engine/physics/physics.h"
#include "engine/render/components/mesh_renderer.h"
#include "town/ambience/lightmapper_scene.h"
#include "town/decoration/decoration.h"

namespace tavo {
namespace {

constexpr float kConnectorReach = 1;

std::vector<Ref<SceneObject>> SegmentsOf(const Ref<SceneObject>& holder) {
    if (!holder) return {};
    return {holder->Children().begin(), holder->Children().end()};
}

// Only the renderer is switched: the object stays active, so that a neighbour's ray can still hit
// a hidden piece.
void ShowSegment(const SceneObject& segment, bool show) {
    if (auto* renderer = segment.Get<MeshRenderer>()) renderer->SetEnabled(show);
}

}  // namespace

void UnderHouseBehaviour::OnCreate() {
    ConnectorHolder = Object().Find("Connector");
    ConnectorSegs = SegmentsOf(ConnectorHolder);
}

void UnderHouseBehaviour::OnEnable() {
    if (!InLightMapperScene()) StartRoutine(JoinNeighbors());
}

StepRoutine UnderHouseBehaviour::JoinNeighbors() {
    co_await NextFrame();
    if (ConnectorHolder) joinedAt_ = {ConnectorHolder->Position(), ConnectorHolder->Rotation()};
    CheckForNeighbors(true);
}

void UnderHouseBehaviour::OnDestroy() {
    // A building that was dragged away parts from the neighbours that it had, not from those where it ended up.
    if (ConnectorHolder && joinedAt_) {
        ConnectorHolder->SetPosition(joinedAt_->Position);
        ConnectorHolder->SetRotation(joinedAt_->Rotation);
    }
    CheckForNeighbors(false);
}

void UnderHouseBehaviour::StandAlone() {
    if (ConnectorHolder) ConnectorHolder->SetActive(false);
    ConnectorSegs.clear();
}

void UnderHouseBehaviour::CheckForNeighbors(bool show) const {
    if (!ConnectorHolder) return;
    // Only the turn about y counts, which keeps the rays level.
    const Quaternion heading = FromEuler({0, ConnectorHolder->EulerAngles().y, 0});
    for (const Ref<SceneObject>& segment : ConnectorSegs) {
        if (!segment) continue;
        const auto reaches = [&](Vector3 axis, float side) {
            // The sign of the local place turns the ray outwards: a piece at x = −2 looks along
            // minus right.
            const Ray ray{segment->Position(), heading * (side < 0 ? -axis : axis)};
            const auto hit = Physics::Raycast(ray, kConnectorReach, MaskOf(kGroundworkLayer));
            if (hit) ShowSegment(hit->Object(), show);
            return hit.has_value();
        };
        // A piece on a diagonal is a corner, and looks both ways.
        const Vector3 place = segment->LocalPosition();
        // A piece at (1, 0, 3) looks along z only, one at (2, 0, 2) along both. The two results
        // are computed apart because reaches also switches the neighbour's piece; joined by ||, a
        // corner would skip its second ray.
        const bool alongZ = std::abs(place.z) >= std::abs(place.x) && reaches(kForward, place.z);
        const bool alongX = std::abs(place.x) >= std::abs(place.z) && reaches(kRight, place.x);
        if (!alongZ && !alongX) ShowSegment(*segment, false);
    }
}

}  // namespace tavo
