/*
 * Sets a few models in sunlight, aims the main camera at them and lays the widget gallery over the
 * picture. The framing depends on the screen's shape, so one function both sets the camera here
 * and answers resizes.
 */
#include "scenes/dev/widgets_scene.h"

#include "engine/models/model.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "scenes/dev/dev_stage.h"
#include "scenes/dev/widget_gallery.h"

namespace tavo {
namespace {

constexpr float kIsletViewYaw = 205;

/// Keeps the islet in the part of the screen that the dialog leaves free.
void FrameIslet(SceneObject& camera) {
    const Vector2 size = Screen::Size();
    // The offset lies along the camera's own axes, so the rotation must be set before the position
    // is worked out from it. At 1600 x 800, x is 3.7 * 2 = 7.4; a portrait or square screen lowers
    // the camera instead.
    const Vector3 offset = size.x > size.y ? Vector3(3.7f * size.x / size.y, 0.4f, -36) : Vector3(0, -5.2f, -58);
    camera.SetEulerAngles({32, kIsletViewYaw, 0});
    camera.SetPosition(camera.Rotation() * offset);
}

}  // namespace

void BuildWidgetsScene(Scene&) {
    SceneObject& islet = LoadModel("dev/islet").Instantiate();
    LoadModel("buildings/cottage").Instantiate(&islet).SetLocalPosition({0, 0, 0.5f});
    for (const Vector3 place : {Vector3(2, 0, -1.1f), Vector3(-2.2f, 0, -0.6f), Vector3(-0.4f, 0, -2.2f)}) {
        LoadModel("trees/oak").Instantiate(&islet).SetLocalPosition(place);
    }

    ShineAsByDay(SceneObject::Create("Sun"), kIsletViewYaw);

    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.IsMain = true;
    camera.FieldOfView = 18;
    FrameIslet(camera.Object());
    Screen::Resized().Add(camera.Object(), FrameIslet);

    WidgetGallery().Build();
}

}  // namespace tavo
