// Anti-aliasing after the fact: finds the direction of an edge from four corners and blurs along it.
in vec2 vUv;

uniform sampler2D uScene;
uniform vec2 uTexel;

out vec4 oColor;

vec3 SceneAt(vec2 texels) { return textureLod(uScene, vUv + texels * uTexel, 0.0).rgb; }

float Brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

void main() {
    float a = Brightness(SceneAt(vec2(-0.5, -0.5)));
    float b = Brightness(SceneAt(vec2(0.5, -0.5)));
    float c = Brightness(SceneAt(vec2(-0.5, 0.5)));
    float d = Brightness(SceneAt(vec2(0.5, 0.5)));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along = clamp(along / (min(abs(along.x), abs(along.y)) * 2.2 + 0.04), -1.3, 1.3);
    oColor = vec4((SceneAt(along) + SceneAt(-along)) * 0.5, 1.0);
}
