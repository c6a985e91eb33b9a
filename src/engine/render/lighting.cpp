#include "engine/render/lighting.h"

namespace tavo {

Lighting Lighting::Daylight(float yaw) {
    constexpr float kSunPitch = 46;
    constexpr float kSunTurn = 52;
    return {.Sun = {FromEuler({kSunPitch, yaw + kSunTurn, 0}) * kForward, kSunColor}, .ShadowStrength = 1};
}

}  // namespace tavo
