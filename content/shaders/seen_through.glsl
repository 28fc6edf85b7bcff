// One flat colour, for the ghost of a figure where something hides it. Drawn nearer the eye, so that only what stands
// far enough in front of it counts as hiding it: at least uHiderDepth, and for a point low on him as far as the line
// toward the eye takes to rise over uLowTop, so that a table, a chair or a counter that hides his legs hides them as it
// would anyone's, while a wall or a tall station in front of him still shows him.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uTowardEye;
uniform float uHiderDepth;
uniform float uLowTop;

// A view that looks along the floor has no low furniture to speak of: it keeps the plain depth.
const float FlattestRise = 0.05;

void main() {
    float rise = uTowardEye.y;
    float reach = rise < FlattestRise ? uHiderDepth : max(uHiderDepth, (uLowTop - aPosition.y) / rise);
    gl_Position = uViewProjection * vec4(aPosition + uTowardEye * reach, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 uColour;
out vec4 oColour;

void main() {
    oColour = uColour;
}
#endif
