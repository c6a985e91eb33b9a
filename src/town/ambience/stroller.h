#pragma once

#include <optional>

#include "engine/navigation/navigation_agent.h"
#include "engine/scene/scene_object.h"

namespace tavo {

/// How a walker comes and goes: its figure grows out of one doorway and shrinks into the next, rather than popping up
/// and treading on the spot. A walk that was cut short by the hiding of the town is taken up again.
class Stroller : public Component {
public:
    Ref<NavigationAgent> Agent;
    Ref<SceneObject> Figure;
    float Size = 1;

    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowFigure(float share);

    float shown_ = 0;
    std::optional<Vector3> goal_;
};

}  // namespace tavo
