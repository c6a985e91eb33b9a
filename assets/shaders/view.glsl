// What every shader may know of the camera and the light. Colours of lights are linear; the rest are sRGB.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uToShadowMap;
    vec4 uCameraPosition;    // w: the time in seconds
    vec4 uCameraRight;       // w: half the width seen one unit ahead
    vec4 uCameraUp;          // w: half the height seen one unit ahead
    vec4 uCameraForward;
    vec4 uToSun;             // w: the side of a shadow texel in the world
    vec4 uSunColor;          // w: the strength of shadows, 0 when there are none
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uLampLight;         // w: how far the lamps are lit
    vec4 uZenith;
    vec4 uHaze;              // a: how much it hides at its thickest
    vec4 uGrading;           // where haze starts, 1 / its depth, exposure, number of point lights
    vec4 uToFill[2];
    vec4 uFillColor[2];
    vec4 uPointPosition[8];  // w: 1 / range squared
    vec4 uPointColor[8];
};

float Time() { return uCameraPosition.w; }

// Squaring stands in for the sRGB curve: close enough, and far cheaper.
vec3 ToLinear(vec3 color) { return color * color; }

float ViewDepth(vec3 world) { return dot(world - uCameraPosition.xyz, uCameraForward.xyz); }
