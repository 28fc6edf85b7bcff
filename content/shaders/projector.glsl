// What a projector multiplies the picture by: less than 1 where its mask is set.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uToMask;
out vec3 vInMask;

void main() {
    vInMask = (uToMask * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uMask;
uniform float uStrength;
in vec3 vInMask;
out vec4 oColour;

void main() {
    float shade = texture(uMask, vInMask.xy * 0.5 + 0.5).r * uStrength;
    oColour = vec4(vec3(all(lessThan(abs(vInMask), vec3(1.0))) ? 1.0 - shade : 1.0), 1.0);
}
#endif
