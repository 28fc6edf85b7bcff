// Particles: squares that face the camera, cut to their shape. The shapes are numbered as engine::ParticleShape.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aSizeAngleShape;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vAt;
flat out vec4 vColour;
flat out float vShape;

void main() {
    vAt = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    float c = cos(aSizeAngleShape.y), s = sin(aSizeAngleShape.y);
    vec2 corner = mat2(c, s, -s, c) * (vAt * aSizeAngleShape.x * 0.5);
    gl_Position = uViewProjection * vec4(aPosition + uRight * corner.x + uUp * corner.y, 1.0);
    vColour = aColour;
    vShape = aSizeAngleShape.z;
}
#endif

#ifdef FRAGMENT
in vec2 vAt;
flat in vec4 vColour;
flat in float vShape;
out vec4 oColour;

float Stroke(vec2 from, vec2 to) {
    vec2 along = to - from;
    return distance(vAt, from + along * clamp(dot(vAt - from, along) / dot(along, along), 0.0, 1.0)) - 0.2;
}

void main() {
    float radius = length(vAt);
    vec2 folded = abs(vAt);
    float softness = length(fwidth(vAt));
    int shape = int(vShape + 0.5);

    float outside = radius - 1.0;
    if (shape == 0) outside = max(folded.x, folded.y) - 1.0;
    if (shape == 2) softness = max(softness, 0.6);
    if (shape == 3) outside = (pow(folded.x, 0.6) + pow(folded.y, 0.6) - 1.0) * 0.7;
    if (shape == 4) outside = abs(radius - 0.88) - 0.12;
    if (shape == 5) {
        const vec2 Top = vec2(0.6, 0.7);
        const vec2 Start = vec2(-0.6, 0.7);
        outside = min(Stroke(Top, -Top), min(Stroke(Start, Top), Stroke(-Start, -Top)));
    }
    oColour = vec4(vColour.rgb, vColour.a * smoothstep(0.0, softness, -outside));
}
#endif
