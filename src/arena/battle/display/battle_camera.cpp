#include "arena/battle/display/battle_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/battle_manager.h"
#include "engine/render/components/camera.h"
#include "engine/time/clock.h"

namespace tavo {

void BattleCamera::OnAfterFrame() {
    const float eyeLevel = Battle->Object().Position().y + 1;
    const Quaternion toView = glm::inverse(Object().Rotation());
    Vector3 least(std::numeric_limits<float>::max());
    Vector3 most = -least;
    for (const Team* team : {&Battle->TeamA, &Battle->TeamB}) {
        for (const Fighter& fighter : *team) {
            if (fighter->Dead) continue;
            // A fighter who has vanished into the ground must not drag the picture down.
            const Vector3 seen = toView * Vector3(fighter->Position().x, eyeLevel, fighter->Position().z);
            least = glm::min(least, seen);
            most = glm::max(most, seen);
        }
    }
    if (least.x > most.x) return;

    const Camera& camera = *Object().Get<Camera>();
    const Vector2 viewport = glm::max(camera.PixelViewport().Size(), Vector2(1));
    const Vector3 reach = (most - least) / 2.0f + Margin;
    const float halfHeight = std::max(reach.y, reach.x * viewport.y / viewport.x);
    const float distance = std::max(NearestDistance, halfHeight / std::tan(glm::radians(camera.FieldOfView) / 2));
    const Vector3 goal = Object().Rotation() * ((least + most) / 2.0f - distance * kForward);
    Object().SetPosition(Lerp(Object().Position(), goal, Eagerness * Clock::Delta()));
}

}  // namespace tavo
