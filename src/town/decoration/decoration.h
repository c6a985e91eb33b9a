#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

// Components that dress the town's objects. Each works on the children of its own object.
namespace tavo {

/// The layer of the colliders by which pavements and foundations find their neighbours.
inline constexpr int kGroundworkLayer = 10;

/// Tags the main surface of a pavement.
class PavementMain : public Component {};

/// Shows the children "Side" where they lie over bare ground, and "SideBlend" where over another pavement.
class PavementBehaviour : public Component {
public:
    std::vector<Ref<SceneObject>> CheckPoints;

    void OnFirstActive() override;
    void OnEnable() override;

private:
    StepRoutine CheckPavementParts();

    RoutineHandle check_;
};

/// Shows the pieces below "Connector" that face those of a neighbouring foundation.
class UnderHouseBehaviour : public Component {
public:
    Ref<SceneObject> ConnectorHolder;
    std::vector<Ref<SceneObject>> ConnectorSegs;  ///< Its children.

    /// Shows or hides the neighbours' pieces that face this foundation, and hides those of its own that face none.
    void CheckForNeighbors(bool show) const;
    /// For a preview, which stands nowhere yet: it neither joins its neighbours nor is found by them.
    void StandAlone();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Stance {
        Vector3 Position;
        Quaternion Rotation;
    };

    StepRoutine JoinNeighbors();

    std::optional<Stance> joinedAt_;  ///< Of ConnectorHolder.
};

/// Hides, turns and scales its children by chance, once.
class ChildrenRandomizer : public Component {
public:
    float DeactivationProbability = 0;
    bool RandomizeRotationX = false;
    bool RandomizeRotationY = false;
    bool RandomizeRotationZ = false;
    float ScalePercentangeX = 0;  ///< 0.1 is a tenth up or down.
    float ScalePercentangeY = 0;
    float ScalePercentangeZ = 0;

    void OnFirstActive() override;
};

/// Switches its houses on one after another.
class BuildingsSpawn : public Component {
public:
    std::vector<Ref<SceneObject>> Houses;

    void StartReveal() { StartRoutine(Reveal()); }

    void OnFirstActive() override { StartReveal(); }

private:
    StepRoutine Reveal() const;
};

}  // namespace tavo
