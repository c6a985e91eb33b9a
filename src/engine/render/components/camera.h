#pragma once

#include "engine/core/color.h"
#include "engine/render/frame/frame_plan.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tavo {

/// Shows the scene as seen along its object's Forward(). Screen points are pixels from the bottom left, viewport points
/// run from (0, 0) to (1, 1), and the z of either is the distance ahead.
class Camera : public Component {
public:
    /// The running camera with IsMain that was enabled last; none when there is none.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    Viewpoint GetViewpoint() const;
    /// The part of the screen that it draws in.
    Rect PixelViewport() const;

    Vector3 WorldToViewportPoint(Vector3 world) const { return GetViewpoint().Project(world); }
    Vector3 ViewportToWorldPoint(Vector3 point) const { return GetViewpoint().Unproject(Vector2(point), point.z); }
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    bool IsMain = false;
    float FieldOfView = 60;      ///< Vertical, in degrees.
    float OrthographicSize = 0;  ///< Half the height seen; 0 for a perspective lens.
    float Near = 0.3f;
    float Far = 1000;
    Rect Viewport{Vector2(0), Vector2(1)};  ///< As fractions of the screen.
    LayerMask Layers = kAllLayers;
    float Depth = 0;  ///< Higher ones are drawn over lower ones.
    CameraClear Clear = CameraClear::Sky;
    Color Background = kBlack;  ///< For CameraClear::SolidColor.
};

}  // namespace tavo
