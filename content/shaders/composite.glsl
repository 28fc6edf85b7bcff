// Copies a picture pixel for pixel. SMOOTH_EDGES blurs it along its edges on the way, in place of multisampling.

#ifdef VERTEX
out vec2 vAt;

void main() {
    vAt = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vAt * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
uniform vec2 uTexel;
in vec2 vAt;
out vec4 oColour;

vec4 Near(vec2 pixels) {
    return texture(uPicture, vAt + pixels * uTexel);
}

void main() {
#ifdef SMOOTH_EDGES
    const vec3 Brightness = vec3(0.3, 0.55, 0.15);
    float rising = dot((Near(vec2(0.5, 0.5)) - Near(vec2(-0.5, -0.5))).rgb, Brightness);
    float falling = dot((Near(vec2(0.5, -0.5)) - Near(vec2(-0.5, 0.5))).rgb, Brightness);
    vec2 along = vec2(falling - rising, rising + falling);
    along *= 0.6 / (length(along) + 0.004);
    oColour = 0.5 * (Near(along) + Near(-along));
#else
    oColour = Near(vec2(0.0));
#endif
}
#endif
