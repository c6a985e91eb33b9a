/*
 * Sets the render helper components to work around the hamlet, each on a small exhibit. The
 * exhibits for materials and for facing the camera hang under a stage with a rotator, while the
 * pots, the beds and the photo booth are objects of their own and don't turn with it. The hamlet
 * must be built first, because the booth borrows its sun. Helpers that need a trigger are bound to
 * keys through weak bindings.
 */
#include "scenes/dev/helpers_scene.h"

#include "engine/core/noise.h"
#include "engine/models/model.h"
#include "scenes/dev/hamlet_scene.h"
#include "scenes/dev/key_action.h"
#include "town/cinematics/scene_relocator.h"
#include "town/render_helpers/camera_helpers.h"
#include "town/render_helpers/material_helpers.h"
#include "town/render_helpers/mesh_combiners.h"
#include "town/render_helpers/rotator.h"

namespace tavo {
namespace {

SceneObject& AddExhibit(SceneObject& parent, std::string_view model, Vector3 position) {
    SceneObject& object = LoadModel(model).Instantiate(&parent);
    object.SetLocalPosition(position);
    return object;
}

/// White, with blotches of opacity that a rising cut-off eats away.
TexturePtr DissolvePattern() {
    // The picture is 64 pixels wide with 8 noise cells across, so a cell covers 8 pixels. The
    // pattern is sampled with repeat, so it may run past the edge of the texture.
    constexpr int kSide = 64;
    constexpr int kBlotches = 8;
    Picture picture(kSide, kSide, kWhitePixel);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The leading 1.0f matters: as integers 8 / 64 would be 0 and all pixels would get the
            // same noise. As it is, the step is 0.125, and pixel 20 samples at 2.5. Colour stays
            // white, as just the alpha is written.
            picture.At(x, y).A = Pixel::Channel(PerlinNoise(Vector2(x, y) * (1.0f * kBlotches / kSide), kBlotches));
        }
    }
    return std::make_shared<Texture>(std::move(picture), Sampling{.Repeat = true});
}

void AddMaterialExhibits(SceneObject& stage) {
    SceneObject& pine = AddExhibit(stage, "trees/pine", {-2.2f, 0, 0});
    // The keyword goes on the pine's own material before the component that works on the snow is
    // added.
    pine.Get<MeshRenderer>()->OwnMaterials().front()->SetKeyword("SNOW", true);
    pine.Add<SnowOverTime>();

    SceneObject& crystal = AddExhibit(stage, "dev/crystal", {2.2f, 0, 0});
    auto& renderer = *crystal.Get<MeshRenderer>();
    renderer.SetShadows(ShadowCasting::Off);
    // Cutout compares alpha with a threshold, which is what lets the pattern's alpha decide where
    // the crystal has holes.
    renderer.OwnMaterials().front()->SetBlending(Blending::Cutout);
    renderer.OwnMaterials().front()->SetTexture("_MainTex", DissolvePattern());
    crystal.Add<DissolveOverTime>();
}

void AddTurningExhibits(SceneObject& stage) {
    AddExhibit(stage, "buildings/lamp_post", {0, 0, 2.5f}).Add<LookAtCameraY>();
    SceneObject& pointer = AddExhibit(stage, "dev/crystal", {0, 3, 0});
    pointer.SetLocalScale(Vector3(0.4f));
    pointer.Add<LookAtCameraX>();
    // Drawn after everything that is opaque, it casts no shadow on the well.
    pointer.Add<MaterialRenderQ>().RenderQ = {kTransparentQueue};
}

// Pots and beds stand in two rows of four at the same x, 3.6 and 5 units out. The pots have a
// combiner of their own; the beds stay separate until m calls CombineParts.
void AddCombinedExhibits(Scene& scene) {
    SceneObject& pots = scene.AddObject("Pots");
    pots.Add<MeshCombiner>();
    SceneObject& beds = scene.AddObject("Beds");
    beds.Add<KeyAction>('m', WeakBind(beds.Add<PartsCombiner>(), &PartsCombiner::CombineParts));
    for (const float x : {-1.5f, 0.0f, 1.5f, 3.0f}) {
        AddExhibit(pots, "props/flower_pot", {x, 0, 3.6f});
        AddExhibit(beds, "buildings/flower_bed", {x, 0, 5});
    }
}

/// High above the hamlet, and shown in a corner of the screen.
void AddPhotoBooth(Scene& scene) {
    SceneObject& booth = scene.AddObject("Photo Booth");
    booth.SetPosition(kUp * 200.0f);
    LoadModel("buildings/cottage").Instantiate(&booth);
    auto& lightmapper = booth.Add<AutoLightmapper>();
    // Expects an object named "Sun" with a light on it, which BuildHamlet has added.
    lightmapper.PhotoLight = scene.Find("Sun")->Get<Light>();
    // The direction is normalized first, so the camera stands exactly the lightmapper's Distance
    // from the booth, whatever the proportions of the vector.
    lightmapper.CameraInitPos = Normalized({0.5f, 0.6f, 1}) * lightmapper.Distance;

    auto& camera = booth.AddChild("Booth Camera").Add<Camera>();
    camera.Object().SetLocalPosition(lightmapper.CameraInitPos);
    // The target is a point one unit above the booth's origin, turned into world space because the
    // booth itself is 200 units up.
    camera.Object().LookAt(booth.ToWorld(kUp));
    // The picture takes up 22% of the screen's width and 32% of its height.
    camera.Viewport = {Vector2(0.76f, 0.04f), Vector2(0.98f, 0.36f)};
    camera.Depth = 1;
    // Shorter than the 200 units down to the hamlet, so the ground below isn't drawn into the
    // booth's picture.
    camera.Far = 100;
    booth.Add<KeyAction>('d', WeakBind(lightmapper, &AutoLightmapper::SetCameraClear));
    booth.Add<KeyAction>('s', WeakBind(lightmapper, &AutoLightmapper::RevertCamera));
}

}  // namespace

void BuildHelpersScene(Scene& scene) {
    BuildHamlet(scene);
    SceneObject& stage = scene.AddObject("Stage");
    stage.Add<Rotator>();
    stage.Add<SceneRelocator>().RelocationAdjuastement = {100, 0, 100};
    AddMaterialExhibits(stage);
    AddTurningExhibits(stage);
    AddCombinedExhibits(scene);
    AddPhotoBooth(scene);
}

}  // namespace tavo
