/*
 * Builds the day and night presets; night is the day with other colours, so direction and shadow
 * strength stay the same.
 */
#include "engine/render/lighting.h"

namespace tavo {

Lighting Lighting::Daylight(float yaw) {
    constexpr float kSunPitch = 42;
    constexpr float kSunTurn = -62;
    // The turn is relative to the viewer: yaw 90 gives 90 - 62 = 28.
    return {.Sun = {FromEuler({kSunPitch, yaw + kSunTurn, 0}) * kForward, kSunColor}, .ShadowStrength = 1};
}

Lighting Lighting::Moonlight(float yaw) {
    Lighting night = Daylight(yaw);
    night.Sun.Tint = Color::Hex(0x6478A8);
    night.Air.SkyLight = Color::Hex(0x5A68A0);
    night.Air.GroundLight = Color::Hex(0x4C4668);
    night.Air.Zenith = Color::Hex(0x101A3C);
    night.Air.Haze = Color::Hex(0x2C3C68);
    night.Air.LampsLit = 1;
    return night;
}

}  // namespace tavo
