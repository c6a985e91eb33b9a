#include "tests/support/town_view.h"

#include "engine/scene/scenes.h"

namespace tavo::test {

CameraMovement& TownCamera() {
    return *FindComponent<CameraMovement>();
}

void LookAt(Player& player, Vector2 place, float height) {
    SceneObject& rig = TownCamera().Object();
    SceneObject& eye = TownCamera().AttachedCamera->Object();
    rig.SetPosition({place.x, rig.Position().y, place.y});
    // The first round lets the camera take the pitch that goes with the height.
    for (int round = 0; round < 2; ++round) {
        const Vector3 above = rig.Position() + eye.Forward() * (height - rig.Position().y) / eye.Forward().y;
        eye.SetPosition({above.x, height, above.z});
        player.Step();
    }
}

}  // namespace tavo::test
