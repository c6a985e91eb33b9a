// A plume that costs the processor nothing: each quad of the mesh is a puff that rises, swells and thins, over and over.
// aUv is the corner, the red of aColor how far ahead of the first puff it is.
#include "vertex.glsl"
#include "lighting.glsl"

out vec2 vCorner;
out vec4 vLight;  // a: opacity

uniform vec3 _Drift;  // the way of a puff
uniform float _Seconds;
uniform float _SeenWithin;

void main() {
    vec3 chimney = vec3(iRow0.w, iRow1.w, iRow2.w);
    float lives = Time() / _Seconds + aColor.r + fract(dot(chimney.xz, vec2(0.37, 0.61)));
    float age = fract(lives);
    float chance = fract(sin(floor(lives) * 12.9 + aColor.r * 78.2) * 437.5);

    vec3 centre = chimney + _Drift * vec3(age * age, age, age * age) + (chance - 0.5) * age * 0.45 * uCameraRight.xyz;
    float radius = mix(0.1, 0.36 + 0.2 * chance, age);
    vCorner = aUv * 2.0 - 1.0;
    gl_Position = uViewProjection * vec4(centre + (uCameraRight.xyz * vCorner.x + uCameraUp.xyz * vCorner.y) * radius, 1.0);

    float near = 1.0 - smoothstep(0.8, 0.97, distance(chimney, uCameraPosition.xyz) / _SeenWithin);
    vec3 up = vec3(0.0, 1.0, 0.0);
    vLight = vec4(AmbientLight(up) + SunLight(up) * 0.7, smoothstep(0.0, 0.08, age) * (1.0 - age) * near * 0.8);
}
