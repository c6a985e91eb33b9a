#pragma once

#include "engine/navigation/avoidance.h"
#include "engine/scene/component_list.h"

namespace tavo {

class NavigationAgent;
class NavigationBlocker;
class NavigationObstacle;
class NavigationSurface;

/// The running navigation components, which it moves on once a frame. Reached through EngineState.
class NavigationWorld {
public:
    NavigationWorld();

    ComponentList<NavigationSurface> Surfaces;
    ComponentList<NavigationAgent> Agents;
    ComponentList<NavigationObstacle> Obstacles;
    ComponentList<NavigationBlocker> Blockers;
    int BlockerRevision = 0;  ///< Rises whenever a blocker comes, goes or moves.

private:
    void Advance(float seconds);

    Crowd crowd_;
};

}  // namespace tavo
