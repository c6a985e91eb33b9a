#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite.h"
#include "engine/render/viewpoint.h"

namespace tavo {

class ObjectTemplate;
class SceneObject;

/// How a picture of a model is taken. The model fills the picture and is seen from the front, its +z side, at yaw 180.
struct CaptureSettings {
    Vector2Int Size{256};
    float Yaw = 210;  ///< The heading of the camera.
    float Pitch = 24;
    float FieldOfView = 22;         ///< 0 for an orthographic picture.
    float Margin = 0.04f;           ///< Left free on each side, as a share of the picture.
    std::optional<Viewpoint> Eye;   ///< Replaces the four above.
    std::optional<Lighting> Light;  ///< Daylight when none.
    Color Background = kClear;
};

/// What the enabled renderers of `root` and of its switched-on children show now, with copies of their materials.
std::vector<Drawable> SnapshotOf(SceneObject& root);

/// The view from the settings' angles that just holds `drawables`.
Viewpoint FrameDrawables(const std::vector<Drawable>& drawables, const CaptureSettings& settings);

/// A picture that is drawn when its pixels are first needed, so that it costs nothing while nobody looks. It is blank
/// where there are no graphics.
TexturePtr Capture(std::vector<Drawable> drawables, const CaptureSettings& settings = {});

/// `root` as it is now; it may be inactive, and destroyed at once.
SpritePtr CaptureSprite(SceneObject& root, const CaptureSettings& settings = {});
/// An instance of `model`, on which no hook runs.
SpritePtr CaptureSprite(const ObjectTemplate& model, const CaptureSettings& settings = {});

}  // namespace tavo
