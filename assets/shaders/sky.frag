// From the haze at the horizon to the zenith, warmer around the sun.
#include "view.glsl"

in vec2 vUv;

out vec4 oColor;

void main() {
    vec2 offset = (vUv * 2.0 - 1.0) * vec2(uCameraRight.w, uCameraUp.w);
    vec3 direction = normalize(uCameraForward.xyz + uCameraRight.xyz * offset.x + uCameraUp.xyz * offset.y);
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    low *= low;
    float halo = max(dot(direction, uToSun.xyz), 0.0);
    halo *= halo;
    halo *= halo;
    oColor = vec4(mix(uZenith.rgb, uHaze.rgb, low) + uSunColor.rgb * (halo * halo * 0.3 * (1.0 - low)), 1.0);
}
