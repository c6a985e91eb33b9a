/*
 * Offers a segment when the water over it is tapped. OnCreate subscribes OnTap, which casts a ray
 * through the finger's position and hands a hit on Water to CheckTap. That spawns a marker and
 * keeps it in spawnedHighlighter for the next tap to remove.
 */
#include "town/terrain/terrain_ui.h"

#include "core/grid/coordinates.h"
#include "core/hub/static_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"

namespace tavo {
namespace {

constexpr float kMarkerHeight = 1.45f;

}  // namespace

void TerrainUI::OnCreate() {
    Input::Tapped().Add(this, &TerrainUI::OnTap);
}

void TerrainUI::OnTap(const Finger& finger) {
    // Comes before the early returns, since taps on the UI or beside the water clear the marker
    // too.
    if (spawnedHighlighter) spawnedHighlighter->Object().Destroy();
    const Camera* camera = Camera::Main();
    if (finger.StartedOverUi || !camera) return;
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(finger.Position));
    if (!hit) return;
    Log::Info("OnTap: {}", hit->Object().Name());
    if (Water == &hit->Object()) CheckTap(hit->Point);
}

void TerrainUI::CheckTap(Vector3 point) {
    const Vector2Int segment = KeshServer::Utilities::WorldToSegmentPosition(point);
    const std::shared_ptr<KeshServer::MapData>& map = StaticManager::Instance()->Map;
    // There is no offer before the first map, nor for a segment that the map already lists.
    if (!map || KeshServer::FindBy(map->MapSegments, &KeshServer::MapSegment::Position, segment)) return;

    const Vector3 centre = KeshServer::Utilities::SegmentToWorldPosition(segment);
    Log::Info("WorldToSegmentPosition: ({}, {})", segment.x, segment.y);
    Log::Info("SegmentToWorldPosition: ({}, {}, {})", centre.x, centre.y, centre.z);
    SceneObject& marker = SegmentHighlighter.Instantiate(&Object());
    marker.SetPosition({centre.x, kMarkerHeight, centre.z});
    spawnedHighlighter = marker.Get<SegmentHilighter>();
    spawnedHighlighter->Init(map->SegmentPrice, segment);
}

}  // namespace tavo
