/*
 * Stands three levels of one cottage side by side under a moonlit sky, with their hearths and
 * lamps added. Light direction, tint and air come from a single moonlight setting made for the
 * camera's yaw, so they agree with each other and with the view.
 */
#include "scenes/dev/lightmapper_scene.h"

#include "engine/models/model.h"
#include "engine/render/components/atmosphere.h"
#include "engine/render/components/light.h"
#include "engine/scene/scene.h"
#include "scenes/dev/dev_stage.h"
#include "scenes/town/ambience/dressing.h"

namespace tavo {

void BuildLightMapperScene(Scene& scene) {
    constexpr float kYaw = 190;
    constexpr float kSpacing = 6;
    const Lighting night = Lighting::Moonlight(kYaw);
    scene.AddObject("Camera", [](SceneObject& object) { AimAtMiddle(object, 40, kYaw); });
    scene.AddObject("Moon", [&night](SceneObject& object) {
        object.SetRotation(LookRotation(night.Sun.Direction));
        auto& moon = object.Add<Light>();
        moon.Tint = night.Sun.Tint;
        moon.ShadowStrength = 1;
        object.Add<Atmosphere>().Air = night.Air;
    });
    scene.AddObject("Green", [](SceneObject& object) { LoadModel("dev/green").AddTo(object); });
    for (const float level : {0.0f, 1.0f, 2.0f}) {
        scene.AddObject("Cottage", [level](SceneObject& object) {
            const Model cottage = LoadModel("buildings/cottage", {{"level", level}});
            cottage.AddTo(object);
            // Levels 0, 1 and 2 stand at x 6, 0 and -6. The camera looks along yaw 190, almost
            // backwards, so the positive side is on the left of the picture and the levels rise
            // from left to right.
            object.SetPosition(kRight * ((1 - level) * kSpacing));
            AddHearthAndLamps(object, cottage);
        });
    }
}

}  // namespace tavo
