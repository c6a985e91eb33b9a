/*
 * Turns a camera, the lighting and a source of drawables into a plan that a painter can carry out:
 * uniforms, three lists of draw calls and the instances they share. Plan fills the uniforms first,
 * since the point lights and both gatherings of drawables depend on the view's matrix. What the
 * camera sees goes to the opaque and transparent batchers, and its bounds then fix the sun's view,
 * from which the shadow casters are gathered. The scratch lists are reused from call to call and
 * hold bare pointers that matter only while Plan runs.
 */
#include "engine/render/frame/view_planner.h"

#include <algorithm>

#include "engine/render/frame/shadow_fit.h"

namespace tavo {
namespace {

/// A mesh whose diagonal covers less than this share of the view's height gives way to its coarse twin.
constexpr float kCoarseShare = 0.11f;

/// The shaders take a colour's square for its linear value.
Vector3 LinearLight(Color color, float intensity = 1) {
    // Intensity multiplies after the squaring, so it acts on linear light: a channel of 0.5 at
    // intensity 2 gives 0.25 * 2 = 0.5.
    return color.Rgb() * color.Rgb() * intensity;
}

/// None when the drawable is out of its range. The shadow pass chooses alike, or surfaces would shade themselves.
const Mesh* MeshAt(const Drawable& drawable, const Viewpoint& camera, float distance) {
    // The range takes in its near end but not its far end, so of two drawables with ranges 0 to 50
    // and 50 to 200 exactly one shows at 50. Written as a negation, the test also turns away a
    // distance that is not a number.
    if (!(distance >= drawable.MinDistance && distance < drawable.MaxDistance)) return nullptr;
    const Mesh& mesh = *drawable.Geometry;
    if (!mesh.Coarse || distance < drawable.FineDistance) return &mesh;
    // Twice the half height is the full height of the view at that distance. Where the view is 20
    // units high the limit is 2.2, so a diagonal of 2 turns coarse and one of 3 stays fine.
    const bool small = glm::length(drawable.WorldBounds.Size()) < kCoarseShare * 2 * camera.HalfHeightAt(distance);
    return small ? mesh.Coarse.get() : &mesh;
}

ViewUniforms UniformsOf(const Viewpoint& camera, const Lighting& lighting, float time) {
    const Ambience& air = lighting.Air;
    // How much the half height grows for each unit of distance. A view whose height is the same at
    // every distance gets 0.
    const float slope = camera.HalfHeightAt(1) - camera.HalfHeightAt(0);
    // The fourth components carry unrelated numbers to save space. Those of ToSun, SunColor and
    // Grading are only placeholders here, which Plan and ChoosePointLights fill in later. Zenith
    // and Haze go in as they are, without the squaring that the lights get. The floor of 0.001
    // keeps the haze scale finite when start and end coincide; a haze from 50 to 250 gives 1 / 200
    // = 0.005.
    ViewUniforms uniforms{
        .ViewProjection = camera.ViewProjection(),
        .CameraPosition = {camera.Position, time},
        .CameraRight = {camera.Rotation * kRight, slope * camera.Aspect},
        .CameraUp = {camera.Rotation * kUp, slope},
        .CameraForward = {camera.Forward(), 0},
        .ToSun = {-lighting.Sun.Direction, 0},
        .SunColor = {LinearLight(lighting.Sun.Tint, lighting.Sun.Intensity), 0},
        .SkyLight = {LinearLight(air.SkyLight), 0},
        .GroundLight = {LinearLight(air.GroundLight), 0},
        .LampLight = {LinearLight(air.Lamp), air.LampsLit},
        .Zenith = air.Zenith.Rgba(),
        .Haze = air.Haze.Rgba(),
        .Grading = {air.HazeStart, 1 / std::max(air.HazeEnd - air.HazeStart, 0.001f), air.Exposure, 0}};
    for (size_t i = 0; i < std::min<size_t>(lighting.Fills.size(), kMaxFillLights); ++i) {
        uniforms.ToFill[i] = {-lighting.Fills[i].Direction, 0};
        uniforms.FillColor[i] = {LinearLight(lighting.Fills[i].Tint, lighting.Fills[i].Intensity), 0};
    }
    return uniforms;
}

}  // namespace

void ViewPlanner::Plan(const Viewpoint& camera, const Lighting& lighting, DrawableSource& source, float time,
                       ViewPlan& plan) {
    // This overwrites the whole block, so it has to come before everything that patches single
    // fields of it.
    plan.Uniforms = UniformsOf(camera, lighting, time);
    ChoosePointLights(camera, lighting, plan);

    // Collect appends, so the list must be emptied before each gathering.
    found_.clear();
    source.Collect(Frustum(plan.Uniforms.ViewProjection), plan.Layers, found_);
    const Bounds receivers = AddSeen(camera);

    if (lighting.ShadowStrength > 0 && !receivers.IsEmpty()) {
        const Viewpoint sun =
            FitSunView(camera, receivers, lighting.Sun.Direction, lighting.Air.ShadowDistance, plan.ShadowSettings);
        plan.SunViewProjection = sun.ViewProjection();
        // Clip space runs from -1 to 1 and texture space from 0 to 1: halving and then adding a
        // half takes -1 to 0 and 1 to 1, in depth as well.
        plan.Uniforms.ToShadowMap = ComposeMatrix(Vector3(0.5f), kNoRotation, Vector3(0.5f)) * plan.SunViewProjection;
        // The side of one shadow texel in world units: an orthographic size of 32 on a map of 2048
        // gives 64 / 2048 = 0.03125.
        plan.Uniforms.ToSun.w = 2 * sun.OrthographicSize / static_cast<float>(plan.ShadowSettings.MapSide);

        found_.clear();
        // Gathered anew from the sun's side, because things outside the camera's view can still
        // throw shadows into it.
        source.Collect(Frustum(plan.SunViewProjection), plan.Layers, found_);
        AddCasters(camera);
    }

    // All three flushes are handed the same instance list, so it is emptied once, before the first
    // of them.
    plan.Instances.clear();
    shadows_.Flush(plan.Shadows, plan.Instances);
    opaque_.Flush(plan.Opaque, plan.Instances);
    transparent_.Flush(plan.Transparent, plan.Instances);
    // Read only after the flush, when it is known whether anything casts a shadow. A strength of 0
    // goes with an empty shadow list.
    plan.Uniforms.SunColor.w = plan.Shadows.empty() ? 0 : lighting.ShadowStrength;
}

Bounds ViewPlanner::AddSeen(const Viewpoint& camera) {
    Bounds receivers;
    for (const Drawable* drawable : found_) {
        const float distance = glm::distance(drawable->WorldBounds.Centre(), camera.Position);
        const Mesh* mesh = MeshAt(*drawable, camera, distance);
        // Things that only cast shadows are left out here and picked up by AddCasters.
        if (!mesh || drawable->Shadows == ShadowCasting::ShadowsOnly) continue;
        opaque_.Add(*drawable, *mesh, distance);
        transparent_.Add(*drawable, *mesh, distance);
        // Effects come and go; they should not make the shadow map's size jump.
        if (!mesh->IsDynamic()) receivers.Include(drawable->WorldBounds);
    }
    return receivers;
}

void ViewPlanner::AddCasters(const Viewpoint& camera) {
    for (const Drawable* drawable : found_) {
        if (drawable->Shadows == ShadowCasting::Off) continue;
        // Measured from the camera and not from the sun, so that MeshAt gives the same answer here
        // as in AddSeen.
        const float distance = glm::distance(drawable->WorldBounds.Centre(), camera.Position);
        if (const Mesh* mesh = MeshAt(*drawable, camera, distance)) shadows_.Add(*drawable, *mesh, distance);
    }
}

void ViewPlanner::ChoosePointLights(const Viewpoint& camera, const Lighting& lighting, ViewPlan& plan) {
    const Frustum frustum(plan.Uniforms.ViewProjection);
    points_.clear();
    for (const PointLight& light : lighting.Points) {
        // A positive range also keeps the division by its square below finite.
        const bool shines = light.Range > 0 && light.Intensity > 0;
        if (shines && frustum.Touches(Bounds::Around(light.Position, Vector3(2 * light.Range))))
            points_.push_back(&light);
    }
    // Nearest first, so that when there are more than kMaxPointLights the farthest are the ones
    // dropped.
    std::ranges::sort(points_, {},
                      [&](const PointLight* light) { return glm::distance(light->Position, camera.Position); });

    const size_t count = std::min<size_t>(points_.size(), kMaxPointLights);
    for (size_t i = 0; i < count; ++i) {
        const PointLight& light = *points_[i];
        plan.Uniforms.PointPosition[i] = {light.Position, 1 / (light.Range * light.Range)};
        plan.Uniforms.PointColor[i] = {LinearLight(light.Tint, light.Intensity), 0};
    }
    // Entries from this index on are not written, so the count marks where the valid ones end.
    plan.Uniforms.Grading.w = static_cast<float>(count);
    plan.HasPointLights = count > 0;
}

}  // namespace tavo
