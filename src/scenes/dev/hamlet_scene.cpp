/*
 * Builds a green with five cottages on an arc and a belt of oaks behind them, seen by a fixed
 * camera under a daylight sun. Headings are measured around one yaw that the camera and the sun
 * share, so the whole set turns together when that yaw changes. The two public builders use the
 * same steps; one of them also hides the cottages and hands them to a component that reveals them.
 */
#include "scenes/dev/hamlet_scene.h"

#include "engine/core/random.h"
#include "engine/models/model.h"
#include "engine/models/palette.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/dev/dev_stage.h"
#include "town/decoration/decoration.h"

namespace tavo {
namespace {

constexpr float kHamletYaw = 200;

// Puts a model at `distance` from the origin along `heading` and turns it by 180 degrees, so that
// it faces the middle. At heading 200 it is turned to 380, the same as 20.
SceneObject& PlaceAroundGreen(Scene& scene, const Model& model, float heading, float distance) {
    SceneObject& object = scene.AddObject(model.Template().Name(), [&model](SceneObject& made) { model.AddTo(made); });
    object.SetLocal(FromEuler({0, heading, 0}) * kForward * distance, FromEuler({0, heading + 180, 0}), Vector3(1));
    return object;
}

// The headings run 100, 150, 200, 250 and 300, so the arc is centred on the direction of view and
// its open side is where the camera stands.
std::vector<Ref<SceneObject>> AddHamletCottages(Scene& scene) {
    std::vector<Ref<SceneObject>> cottages;
    const Model cottage = LoadModel("buildings/cottage");
    float heading = kHamletYaw - 100;
    for (const char* name : {"roof_red", "roof_blue", "roof_red", "thatch", "teal"}) {
        MeshRenderer& renderer = *PlaceAroundGreen(scene, cottage, heading, 5).Get<MeshRenderer>();
        // The colours go on the renderer's own materials, since all five cottages come from one
        // model and yet need different roofs.
        Material& roof = *renderer.OwnMaterials()[cottage.MaterialIndex("roof")];
        // A name that the palette lacks gives a white roof instead of failing.
        const Color color = PaletteColor(name).value_or(kWhite);
        roof.SetColor("_Base_color", color);
        roof.SetColor("_Detail_color", Lerp(color, kWhite, 0.15f));
        cottages.emplace_back(renderer.Object());
        heading += 50;
    }
    return cottages;
}

void AddHamletTrees(Scene& scene) {
    constexpr int kTrees = 70;
    // The fixed seed plants the same wood on each build. The order of the draws is part of that:
    // heading, distance, then size. The heading is drawn in a statement of its own, as C++ doesn't
    // fix the order in which arguments are evaluated.
    Random chance(1);
    for (int i = 0; i < kTrees; ++i) {
        // Headings from 85 to 315 leave a gap of 130 degrees on the camera's side, and the
        // distance of at least 8 keeps the trunks outside the ring of cottages at 5.
        const float heading = kHamletYaw + chance.Range(-115.0f, 115.0f);
        SceneObject& tree = PlaceAroundGreen(scene, LoadModel("trees/oak"), heading, chance.Range(8.0f, 20.0f));
        tree.SetLocalScale(Vector3(chance.Range(1.0f, 1.6f)));
    }
}

void AddHamletGrounds(Scene& scene) {
    scene.AddObject("Camera", [](SceneObject& object) { AimAtMiddle(object, 32, kHamletYaw); });
    scene.AddObject("Sun", [](SceneObject& object) { ShineAsByDay(object, kHamletYaw); });
    scene.AddObject("Green", [](SceneObject& object) { LoadModel("dev/green").AddTo(object); });
    AddHamletTrees(scene);
}

}  // namespace

void BuildHamlet(Scene& scene) {
    AddHamletGrounds(scene);
    AddHamletCottages(scene);
}

void BuildGrowingHamlet(Scene& scene) {
    AddHamletGrounds(scene);
    const std::vector<Ref<SceneObject>> cottages = AddHamletCottages(scene);
    // The cottages are switched off before the component that reveals them exists, and it gets
    // them in the order of their headings.
    for (const Ref<SceneObject>& cottage : cottages) cottage->SetActive(false);
    scene.AddObject("Reveal", [&cottages](SceneObject& object) { object.Add<BuildingsSpawn>().Houses = cottages; });
}

}  // namespace tavo
