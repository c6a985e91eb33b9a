/*
 * Lists the obstacle with the navigation world while it is enabled; each frame's crowd is filled
 * from that list.
 */
#include "engine/navigation/navigation_obstacle.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine.h"

namespace tavo {

void NavigationObstacle::OnEnable() {
    EngineState<NavigationWorld>().Obstacles.Add(*this);
}

void NavigationObstacle::OnDisable() {
    EngineState<NavigationWorld>().Obstacles.Remove(*this);
}

}  // namespace tavo
