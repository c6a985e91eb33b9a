/*
 * After every frame this measures the living fighters in the camera's own axes, finds the shortest
 * distance from which all of them fit into the picture, and moves the camera part of the way
 * there. It takes two passes over the fighters, because the distance is reckoned from the middle
 * that the first pass finds.
 */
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
    const auto forEachLiving = [&](const auto& visit) {
        for (const Team* team : {&Battle->TeamA, &Battle->TeamB}) {
            for (const Fighter& fighter : *team) {
                // A fighter who has vanished into the ground must not drag the picture down.
                if (!fighter->Dead) visit(toView * Vector3(fighter->Position().x, eyeLevel, fighter->Position().z));
            }
        }
    };

    Vector3 least(std::numeric_limits<float>::max());
    Vector3 most = -least;
    forEachLiving([&](Vector3 seen) {
        least = glm::min(least, seen);
        most = glm::max(most, seen);
    });
    // With nobody alive, least still holds the largest float, and the camera stays where it is.
    if (least.x > most.x) return;
    const Vector3 middle = (least + most) / 2.0f;

    const Camera& camera = *Object().Get<Camera>();
    const Vector2 viewport = glm::max(camera.PixelViewport().Size(), Vector2(1));
    // Half the picture's extent per unit of depth: 60 degrees at 1920 by 1080 give about 1.03
    // across and 0.58 up.
    const Vector2 slope = std::tan(glm::radians(camera.FieldOfView) / 2) * viewport / viewport.y;
    float distance = NearestDistance;
    forEachLiving([&](Vector3 seen) {
        // The picture is narrower where a fighter stands nearer than the middle.
        const Vector2 needed = (glm::abs(Vector2(seen - middle)) + Margin) / slope;
        // A fighter 3 units nearer than the middle needs 3 units more.
        distance = std::max(distance, std::max(needed.x, needed.y) - (seen.z - middle.z));
    });

    const Vector3 goal = Object().Rotation() * (middle - distance * kForward);
    Object().SetPosition(Lerp(Object().Position(), goal, Eagerness * Clock::Delta()));
}

}  // namespace tavo
