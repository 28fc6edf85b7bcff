// One tile of the shadows on the floor. CAST flattens meshes onto it: along the sunlight into red, and straight down
// into green, for the dusk under and around things. SOFTEN blurs the two into one darkness.

#if defined(CAST) && defined(VERTEX)
layout(location = 0) in vec3 aPosition;
uniform vec3 uCentre;
uniform vec2 uSlant;
uniform float uReach;
out vec4 vCover;

void main() {
    vec3 local = aPosition - uCentre;
    float height = max(local.y, 0.0);
    gl_Position = vec4((local.xz + uSlant * height) / uReach, 0.0, 1.0);
    vCover = gl_InstanceID == 0 ? vec4(1.0, 0.0, 0.0, 0.0) : vec4(0.0, 1.0 - height * 0.7, 0.0, 0.0);
    if (gl_InstanceID == 1) gl_Position.xy = local.xz / uReach;
}
#endif

#if defined(CAST) && defined(FRAGMENT)
in vec4 vCover;
out vec4 oColour;

void main() {
    oColour = vCover;
}
#endif

#if defined(SOFTEN) && defined(VERTEX)
uniform vec4 uWindow;
out vec2 vAt;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vAt = uWindow.xy + corner * uWindow.zw;
    gl_Position = vec4(corner, 0.0, 1.0);
}
#endif

#if defined(SOFTEN) && defined(FRAGMENT)
uniform sampler2D uCover;
in vec2 vAt;
out vec4 oColour;

const int Taps = 16;
const float GoldenAngle = 2.39996;

void main() {
    float texel = 1.0 / float(textureSize(uCover, 0).x);
    vec2 cover = vec2(0.0);
    for (int i = 0; i < Taps; ++i) {
        float angle = float(i) * GoldenAngle;
        vec2 offset = vec2(cos(angle), sin(angle)) * (float(i) + 1.0) / float(Taps) * texel;
        cover += vec2(textureLod(uCover, vAt + offset * 4.5, 0.0).r, textureLod(uCover, vAt + offset * 11.0, 0.0).g);
    }
    oColour = vec4(dot(cover / float(Taps), vec2(0.62, 0.38)));
}
#endif
