// Draws every mesh plain white, for a shadow mask.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 oColour;

void main() {
    oColour = vec4(1.0);
}
#endif
