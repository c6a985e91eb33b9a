layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uToClipSpace;

out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uToClipSpace * vec4(aPosition, 0.0, 1.0);
    vPosition = aPosition;
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
