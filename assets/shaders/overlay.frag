// The texture and the colour are premultiplied by their alpha.
in vec2 vPosition;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;
uniform vec4 uClip;

out vec4 oColor;

void main() {
    vec2 inside = step(uClip.xy, vPosition) * step(vPosition, uClip.zw);
    oColor = texture(uTexture, vUv) * vColor * (inside.x * inside.y);
}
