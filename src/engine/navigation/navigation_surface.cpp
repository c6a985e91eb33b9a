/*
 * Keeps a mesh in step with its ground geometry and with the blockers of its scene. Build works at
 * once, while BuildAsync and FollowBlockers hand the input to a worker through StartWork; both
 * ways end in FinishWork, which applies the changed tiles. The digests of the present mesh go into
 * each build, to be compared with the new input.
 */
#include "engine/navigation/navigation_surface.h"

#include <utility>

#include "engine/navigation/mesh/navigation_mesh.h"
#include "engine/navigation/navigation_blocker.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/scene_object.h"
#include "engine/time/background.h"

namespace tavo {

NavigationSurface::NavigationSurface(const NavigationSettings& settings)
    : settings_(settings), mesh_(std::make_unique<NavigationMesh>(settings.TileSize())) {}

NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Build(NavigationGeometry geometry) {
    geometry_ = std::make_shared<const NavigationGeometry>(std::move(geometry));
    CollectBlockers();
    stale_ = false;
    // The raised number makes FinishWork drop the result of a worker that is still busy, and with
    // stale_ cleared no further build follows.
    FinishWork(++build_, BuildChangedTiles(settings_, geometry_->Triangles, AllBoxes(), mesh_->Digests()));
}

void NavigationSurface::BuildAsync(NavigationGeometry geometry) {
    geometry_ = std::make_shared<const NavigationGeometry>(std::move(geometry));
    CollectBlockers();
    StartWork();
}

std::optional<Vector3> NavigationSurface::NearestPoint(Vector3 point, float maxDistance) const {
    const std::optional<MeshPoint> nearest = mesh_->Nearest(point, maxDistance);
    return nearest ? std::optional(nearest->Position) : std::nullopt;
}

void NavigationSurface::OnEnable() {
    EngineState<NavigationWorld>().Surfaces.Add(*this);
}

void NavigationSurface::OnDisable() {
    EngineState<NavigationWorld>().Surfaces.Remove(*this);
}

void NavigationSurface::FollowBlockers() {
    // Before the first build there is no geometry to cut boxes out of.
    if (geometry_ && CollectBlockers()) StartWork();
}

bool NavigationSurface::CollectBlockers() {
    auto& world = EngineState<NavigationWorld>();
    if (std::exchange(blockerRevision_, world.BlockerRevision) == world.BlockerRevision) return false;

    std::vector<BlockedBox> boxes;
    world.Blockers.ForEach([&, scene = &Object().GetScene()](const NavigationBlocker& blocker) {
        if (&blocker.Object().GetScene() == scene) boxes.push_back(blocker.WorldBox());
    });
    std::swap(boxes, blockers_);
    // After the swap `boxes` holds the former ones. A blocker that moves in another scene raises
    // the revision too, but leaves the lists equal and starts no build.
    return boxes != blockers_;
}

std::vector<BlockedBox> NavigationSurface::AllBoxes() const {
    std::vector<BlockedBox> boxes = geometry_->Boxes;
    boxes.insert(boxes.end(), blockers_.begin(), blockers_.end());
    return boxes;
}

// One build at a time, as each needs to know what the one before it left.
void NavigationSurface::StartWork() {
    // If a build is running, this only notes that another is due: three changes during one build
    // lead to a single further one, from the newest geometry and boxes.
    stale_ = std::exchange(working_, true);
    if (stale_) return;
    EngineState<Background>().Run(
        [settings = settings_, geometry = geometry_, boxes = AllBoxes(), built = mesh_->Digests()] {
            return BuildChangedTiles(settings, geometry->Triangles, boxes, built);
        },
        WeakBind(this, &NavigationSurface::FinishWork, ++build_));
}

void NavigationSurface::FinishWork(int build, TileChanges changes) {
    if (build != build_) return;
    mesh_->Apply(std::move(changes));
    working_ = false;
    if (stale_) StartWork();
}

std::optional<Vector3> NearestNavigationPoint(Vector3 point, float maxDistance) {
    std::optional<Vector3> nearest;
    EngineState<NavigationWorld>().Surfaces.ForEach([&](const NavigationSurface& surface) {
        // Each find narrows the search: with a limit of 10 and a first find 4 away, the next
        // surface is asked only within 4.
        const float reach = nearest ? glm::distance(point, *nearest) : maxDistance;
        if (const std::optional<Vector3> nearer = surface.NearestPoint(point, reach)) nearest = nearer;
    });
    return nearest;
}

}  // namespace tavo
