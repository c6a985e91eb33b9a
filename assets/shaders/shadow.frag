// The shadow pass needs depth only.
void main() {}
