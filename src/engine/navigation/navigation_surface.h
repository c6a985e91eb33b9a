#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/navigation_geometry.h"
#include "engine/scene/component.h"

namespace tavo {

class NavigationMesh;
struct TileChanges;

/// Ground that agents can walk on. It is cut into tiles, and a build touches only those whose geometry has changed.
/// Once built, it follows the NavigationBlockers of its scene by itself, in the background.
class NavigationSurface final : public Component {
public:
    explicit NavigationSurface(const NavigationSettings& settings = {});
    NavigationSurface(const NavigationSurface&) = delete;
    ~NavigationSurface() override;

    /// Done when it returns; for small grounds.
    void Build(NavigationGeometry geometry);
    /// Builds on a worker; the old mesh serves until then.
    void BuildAsync(NavigationGeometry geometry);
    bool IsBuilding() const { return working_ || stale_; }

    std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationAgent;
    friend class NavigationWorld;

    void FollowBlockers();
    /// Whether they differ from those collected before.
    bool CollectBlockers();
    std::vector<BlockedBox> AllBoxes() const;
    void StartWork();
    void FinishWork(int build, TileChanges changes);

    NavigationSettings settings_;
    std::unique_ptr<NavigationMesh> mesh_;
    std::shared_ptr<const NavigationGeometry> geometry_;  ///< Shared with the worker.
    std::vector<BlockedBox> blockers_;
    int blockerRevision_ = 0;
    int build_ = 0;  ///< The result of an older one is dropped.
    bool working_ = false;
    bool stale_ = false;
};

/// The nearest point on any running surface.
std::optional<Vector3> NearestNavigationPoint(Vector3 point, float maxDistance);

}  // namespace tavo
