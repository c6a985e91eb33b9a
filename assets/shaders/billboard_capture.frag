in vec4 vPicture;

out vec4 oColor;

void main() { oColor = vPicture; }
