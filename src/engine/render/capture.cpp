/*
 * Takes pictures of models away from the scene. SnapshotOf copies what the renderers show,
 * FrameDrawables finds a camera that fits it, and Capture wraps both in a texture whose paint
 * function calls DrawCapture later. Because the painting may come long after the call, it works on
 * its own copies and not on the scene's objects.
 */
#include "engine/render/capture.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/gl_context.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/object_template.h"

namespace tavo {
namespace {

class SnapshotSource : public DrawableSource {
public:
    explicit SnapshotSource(const std::vector<Drawable>& drawables) : drawables_(drawables) {}

    void Collect(const Frustum&, LayerMask, std::vector<const Drawable*>& found) override {
        for (const Drawable& drawable : drawables_) found.push_back(&drawable);
    }

private:
    // A reference, not a copy: the list has to live longer than the source.
    const std::vector<Drawable>& drawables_;
};

// Each drawable must have a mesh, which SnapshotOf ensures by skipping renderers without one. A
// skinned vertex follows its first bone alone, so the framing is approximate where several bones
// share it.
std::vector<Vector3> WorldPoints(const std::vector<Drawable>& drawables) {
    std::vector<Vector3> points;
    for (const Drawable& drawable : drawables) {
        const MeshData& data = drawable.Geometry->Data();
        const bool skinned = !drawable.Pose.empty() && !data.Skin.empty();
        for (size_t i = 0; i < data.Vertices.size(); ++i) {
            const Matrix4& toWorld = skinned ? drawable.Pose[data.Skin[i].Bones[0]] : drawable.ToWorld;
            points.emplace_back(toWorld * Vector4(data.Vertices[i].Position, 1));
        }
    }
    return points;
}

Picture DrawCapture(const std::vector<Drawable>& drawables, const CaptureSettings& settings) {
    const Viewpoint eye = settings.Eye ? *settings.Eye : FrameDrawables(drawables, settings);
    Lighting lighting = settings.Light.value_or(Lighting::Daylight(Yaw(eye.Forward())));
    // Haze would tint the model by its distance from a camera that exists just for the picture.
    // Shadows reach to the far plane, so they cover the whole model.
    lighting.Air.Haze.A = 0;
    lighting.Air.ShadowDistance = eye.Far;

    ViewPlan view{.Clear = CameraClear::SolidColor, .Background = settings.Background};
    SnapshotSource source(drawables);
    ViewPlanner().Plan(eye, lighting, source, 0, view);
    try {
        // Drawing at double size and halving smooths the edges: a picture of 256 is drawn at 512.
        return Rendering::DrawPicture(view, settings.Size * 2).Halved();
    } catch (const DisplayError& error) {
        Log::Warning("A picture of a model stays blank: {}", error.what());
        return {settings.Size.x, settings.Size.y};
    }
}

}  // namespace

std::vector<Drawable> SnapshotOf(SceneObject& root) {
    std::vector<Drawable> drawables;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetMesh()) continue;
        Drawable& copy = drawables.emplace_back(renderer->Placed());
        // The default distances replace the renderer's own, which were meant for the game's camera
        // and could hide the model from this one.
        copy.MinDistance = Drawable().MinDistance;
        copy.MaxDistance = Drawable().MaxDistance;
        for (MaterialPtr& material : copy.Materials) {
            // Later changes to the scene's materials must not show in the picture. The mesh itself
            // stays shared.
            if (material) material = std::make_shared<Material>(*material);
        }
    }
    return drawables;
}

Viewpoint FrameDrawables(const std::vector<Drawable>& drawables, const CaptureSettings& settings) {
    constexpr float kLeastSize = 0.01f;
    Viewpoint eye{.Rotation = FromEuler({settings.Pitch, settings.Yaw, 0}),
                  .FieldOfView = settings.FieldOfView,
                  .Aspect = static_cast<float>(settings.Size.x) / static_cast<float>(settings.Size.y)};
    const Vector2 filled = Vector2(eye.Aspect, 1) * (1 - 2 * settings.Margin);
    // With a margin of 0.04 the model may fill 0.92 of the picture; at 22 degrees the slope is
    // 0.92 * tan 11° = 0.179. It is 0 for an orthographic picture.
    const Vector2 slope = filled * std::tan(glm::radians(settings.FieldOfView) / 2);

    // Where the planes that bound the view touch the model, measured in the plane z = 0 of the camera's space.
    Bounds box;
    Bounds touched;
    for (const Vector3 world : WorldPoints(drawables)) {
        const Vector3 point = glm::conjugate(eye.Rotation) * world;
        box.Include(point);
        // Each corner is where a line through the point, as steep as the view's edge, crosses z =
        // 0. For a positive z the first corner exceeds the second, and that order has to stay for
        // the fit to come out right.
        touched.Include(Bounds{point + Vector3(slope * point.z, 0), point - Vector3(slope * point.z, 0)});
    }
    // Without any points there is nothing to fit, so only the angles and the lens are set.
    if (box.IsEmpty()) return eye;

    const float clearance = std::max(glm::length(box.Size()), kLeastSize);
    const Vector2 half = Vector2(touched.Size()) / 2.0f;
    float z = box.Min.z - clearance;
    if (settings.FieldOfView > 0) {
        // The farthest of three demands wins: fitting the width, fitting the height, and staying
        // in front of the nearest point. A half width of 0.5 with a slope of 0.179 needs z = -2.8.
        z = std::min({-half.x / slope.x, -half.y / slope.y, box.Min.z - kLeastSize});
    } else {
        eye.OrthographicSize = std::max({half.x / filled.x, half.y / filled.y, kLeastSize});
    }
    eye.Position = eye.Rotation * Vector3(Vector2(touched.Centre()), z);
    // Positive in both branches, since z lies at least kLeastSize before the nearest point.
    eye.Near = (box.Min.z - z) / 2;
    eye.Far = box.Max.z - z + clearance;
    return eye;
}

TexturePtr Capture(std::vector<Drawable> drawables, const CaptureSettings& settings) {
    // The function owns the drawables and settings, so the caller's may be gone when it runs.
    const auto paint = [drawables = std::move(drawables), settings] { return DrawCapture(drawables, settings); };
    return std::make_shared<Texture>(settings.Size.x, settings.Size.y, paint, Sampling{.Mipmaps = true});
}

SpritePtr CaptureSprite(SceneObject& root, const CaptureSettings& settings) {
    return Sprite::Whole(Capture(SnapshotOf(root), settings));
}

SpritePtr CaptureSprite(const ObjectTemplate& model, const CaptureSettings& settings) {
    // The instance is switched off as it is made, which keeps its hooks from running. SnapshotOf
    // reads it after Destroy, so this relies on Destroy leaving it readable until the function
    // returns.
    SceneObject& instance = model.Instantiate(nullptr, [](SceneObject& object) { object.SetActive(false); });
    instance.Destroy();
    return CaptureSprite(instance, settings);
}

}  // namespace tavo
