#pragma once

#include <string>

#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "town/catalogues/town_catalogues.h"

// Components that turn to a camera or set one up.
namespace tavo {

/// Turns its object about z, towards the camera.
class LookAtCameraX : public Component {
public:
    Ref<Camera> TargetCamera;

    void OnFirstActive() override { TargetCamera = Camera::Main(); }
    void OnFrame() override;
};

/// Keeps its object upright and facing the camera.
class LookAtCameraY : public Component {
public:
    Ref<Camera> TargetCamera;

    void OnFirstActive() override { TargetCamera = Camera::Main(); }
    void OnFrame() override;
};

/// The set-up of a booth for pictures of buildings, whose camera is on this object or below it.
class AutoLightmapper : public Component {
public:
    float Distance = 5;
    float Multiplier = 1;
    BuildingsDataHolder BuildingsSO;
    Ref<Light> PhotoLight;
    std::string mediaOutputFolder;
    Vector3 CameraInitPos{0};

    /// The booth's camera draws over what is there, with no sky of its own.
    void SetCameraClear() { ClearTo(CameraClear::DepthOnly); }
    void RevertCamera() { ClearTo(CameraClear::Sky); }

private:
    void ClearTo(CameraClear clear);
};

}  // namespace tavo
