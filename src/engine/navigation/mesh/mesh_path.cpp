/*
 * Wraps Detour's path corridor, which holds a position, a target and the polygons between them.
 * Plan fills the corridor by a search, NextCorner and Length read it, and MoveTowards shifts its
 * start along the mesh. The polygon references go stale when tiles are replaced, so IsIntact has
 * to be asked after a rebuild before the path is used further.
 */
#include "engine/navigation/mesh/mesh_path.h"

#include <algorithm>
#include <array>
#include <utility>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <glm/gtc/type_ptr.hpp>

namespace tavo {
namespace {

constexpr int kMaxPathPolygons = 512;
constexpr int kMaxPathCorners = 128;
/// How far off the mesh a destination may lie.
constexpr float kDestinationReach = 32;
/// How far ahead a walker looks for a way straighter than the polygons that the search chose.
constexpr float kShortcutReach = 12;

}  // namespace

MeshPath::MeshPath(const NavigationMesh& mesh, MeshPoint start)
    : mesh_(mesh), corridor_(std::make_unique<dtPathCorridor>()), revision_(mesh.Revision()) {
    // The corridor wants room for one more than it holds.
    corridor_->init(kMaxPathPolygons + 1);
    corridor_->reset(start.Polygon, glm::value_ptr(start.Position));
}

MeshPath::~MeshPath() = default;

Vector3 MeshPath::Position() const {
    return glm::make_vec3(corridor_->getPos());
}

Vector3 MeshPath::Goal() const {
    return glm::make_vec3(corridor_->getTarget());
}

bool MeshPath::IsIntact() {
    if (revision_ == mesh_.Revision()) return true;
    // The revision is noted only on success, so a broken path keeps answering false, while an
    // intact one is checked once for each rebuild.
    if (!corridor_->isValid(kMaxPathPolygons, mesh_.Query(), mesh_.Filter())) return false;
    revision_ = mesh_.Revision();
    return true;
}

PathState MeshPath::Plan(Vector3 destination) {
    // Puts the target back at the position, so that a failed plan leaves a path of length 0 and
    // not the old one.
    Clear();
    const std::optional<MeshPoint> goal = mesh_.Nearest(destination, kDestinationReach);
    if (!goal) return PathState::Invalid;

    dtNavMeshQuery& query = *mesh_.Query();
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int count = 0;
    query.findPath(corridor_->getFirstPoly(), goal->Polygon, corridor_->getPos(), glm::value_ptr(goal->Position),
                   mesh_.Filter(), polygons.data(), &count, kMaxPathPolygons);
    if (count == 0) return PathState::Invalid;

    const dtPolyRef last = polygons[static_cast<size_t>(count - 1)];
    Vector3 end = goal->Position;
    // The search ran out at another polygon than the goal's, as when the goal is on an island. The
    // path then ends at the point of that last polygon which is closest to the goal.
    if (last != goal->Polygon) {
        query.closestPointOnPoly(last, glm::value_ptr(goal->Position), glm::value_ptr(end), nullptr);
    }
    corridor_->setCorridor(glm::value_ptr(end), polygons.data(), count);
    return last == goal->Polygon ? PathState::Complete : PathState::Partial;
}

void MeshPath::Clear() {
    corridor_->reset(corridor_->getFirstPoly(), glm::value_ptr(Position()));
}

Vector3 MeshPath::NextCorner() {
    constexpr int kLookAhead = 4;
    std::array<Vector3, kLookAhead> corners;
    std::array<uint8_t, kLookAhead> flags;
    std::array<dtPolyRef, kLookAhead> polygons;
    const int count = corridor_->findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(), kLookAhead,
                                             mesh_.Query(), mesh_.Filter());
    if (count > 1) {
        // Straightens the corridor towards the corner after next. This changes its polygons but
        // not the corners already found, so the gain shows from the next call on.
        corridor_->optimizePathVisibility(glm::value_ptr(corners[1]), kShortcutReach, mesh_.Query(), mesh_.Filter());
    }
    // Without a corner the walker is practically at the target.
    return count > 0 ? corners[0] : Goal();
}

float MeshPath::Length(float limit) const {
    // The way is never shorter than the straight line, so a far goal is settled without finding
    // the corners. An infinite limit gets past this for finite positions.
    if (glm::distance(Position(), Goal()) >= limit) return limit;

    std::array<Vector3, kMaxPathCorners> corners;
    int count = 0;
    mesh_.Query()->findStraightPath(corridor_->getPos(), corridor_->getTarget(), corridor_->getPath(),
                                    corridor_->getPathCount(), glm::value_ptr(corners[0]), nullptr, nullptr, &count,
                                    kMaxPathCorners);
    float length = 0;
    // The corners include both ends; with fewer than two of them the length stays 0.
    for (size_t i = 1; std::cmp_less(i, count); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return std::min(length, limit);
}

void MeshPath::MoveTowards(Vector3 position) {
    corridor_->movePosition(glm::value_ptr(position), mesh_.Query(), mesh_.Filter());
}

}  // namespace tavo
