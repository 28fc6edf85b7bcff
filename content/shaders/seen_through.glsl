// One flat colour, for the ghost of a figure where something hides it. Drawn nearer the eye by uTowardEye, so that only
// what stands that far in front of it counts as hiding it.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uTowardEye;

void main() {
    gl_Position = uViewProjection * vec4(aPosition + uTowardEye, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 uColour;
out vec4 oColour;

void main() {
    oColour = uColour;
}
#endif
