#pragma once

namespace tavo {

/// The side of the sun's shadow map in play, and for a shot that may cost what it likes.
inline constexpr int kShadowMapSide = 2048;
inline constexpr int kVeryHighShadowMapSide = 4096;

struct ShadowQuality {
    int MapSide = kShadowMapSide;
    /// The map covers a sphere around what the camera sees, so that shadow edges stay put as the camera turns;
    /// otherwise it hugs what is seen, which is sharper but steps in size as the view changes.
    bool StableFit = false;

    bool operator==(const ShadowQuality&) const = default;
};

/// What drawing spends on a picture. The defaults are what a phone can afford in play.
struct RenderQuality {
    /// Samples of each pixel of the cameras' pictures; edges are smoothed afterwards in any case.
    int Samples = 1;
    ShadowQuality Shadows;

    bool operator==(const RenderQuality&) const = default;
};

}  // namespace tavo
