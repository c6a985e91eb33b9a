#pragma once

#include <vector>

#include "engine/core/color.h"

namespace tavo {

/// The sky, the light that comes from everywhere, and the haze. The defaults are a clear, warm day.
struct Ambience {
    Color SkyLight = Color::Hex(0xB2BFE0);     ///< Falls on what faces up.
    Color GroundLight = Color::Hex(0xC4AE98);  ///< Falls on what faces down.
    Color Zenith = Color::Hex(0x5C9FE0);
    Color Haze = Color::Hex(0xCFE4EE);  ///< Also the sky's colour at the horizon.
    float HazeStart = 60;               ///< Distances from the camera.
    float HazeEnd = 420;
    Color Lamp = Color::Hex(0xFFC466);  ///< What windows and lanterns shine in.
    float LampsLit = 0;                 ///< 0 by day, 1 at night.
    float Exposure = 1;
    float ShadowDistance = 40;  ///< The least distance up to which shadows show; it grows as the camera rises.
};

inline constexpr Color kSunColor = Color::Hex(0xF4DEB8);

/// Light from far away, such as the sun's.
struct DirectionalLight {
    Vector3 Direction = -kUp;  ///< In which the light travels.
    Color Tint = kBlack;
    float Intensity = 1;
};

/// Light from a lamp, which fades out by `Range` world units.
struct PointLight {
    Vector3 Position{0};
    Color Tint;
    float Intensity = 1;
    float Range = 10;
};

/// All the light that one view sees.
struct Lighting {
    /// Warm sunlight from over the right shoulder of someone who looks along `yaw`.
    static Lighting Daylight(float yaw);
    /// The same by night, with the lamps lit.
    static Lighting Moonlight(float yaw);

    Ambience Air;
    DirectionalLight Sun;
    float ShadowStrength = 0;  ///< How much of the sun a shadow takes, 0..1.
    std::vector<DirectionalLight> Fills;
    std::vector<PointLight> Points;
};

}  // namespace tavo
