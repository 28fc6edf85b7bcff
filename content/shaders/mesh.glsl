// Lit meshes. Light is worked out for each vertex, which a software rasteriser can afford and rounded shapes hide.
// INSTANCED: placed and tinted for each instance. GROUND: takes the shadows of ground_shadow.glsl.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aGlow;
#ifdef INSTANCED
layout(location = 4) in mat3x4 aPlace;
layout(location = 7) in vec4 aTint;
#endif

uniform mat4 uViewProjection;
uniform vec3 uToSun;
uniform vec3 uToEye;
uniform float uFloor;
out vec4 vColour;
#ifdef GROUND
uniform float uShadowScale;
out vec2 vShadowAt;
#endif

const vec3 Sun = vec3(0.33, 0.28, 0.16);
const vec3 Sky = vec3(0.65, 0.69, 0.80);
const vec3 Bounce = vec3(0.66, 0.61, 0.64);
const float Fill = 0.06;
const float Gloss = 0.07;

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vec4 colour = aColour;
#ifdef INSTANCED
    position = vec4(position, 1.0) * aPlace;
    normal = vec4(normal, 0.0) * aPlace;
    colour *= aTint;
#endif
    normal = normalize(normal);

    vec3 light = mix(Bounce, Sky, normal.y * 0.5 + 0.5) + Sun * clamp(dot(normal, uToSun) * 0.85 + 0.25, 0.0, 1.0);
    light += Fill * max(dot(normal, uToEye), 0.0);
    // Upright faces darken towards the floor they stand on.
    light *= 1.0 - 0.12 * (1.0 - abs(normal.y)) * clamp(1.0 - abs(position.y - uFloor) * 1.6, 0.0, 1.0);

    // Shade deepens a colour instead of greying it.
    vec3 hue = colour.rgb / max(max(colour.r, colour.g), max(colour.b, 0.01));
    vec3 lit = colour.rgb * light * mix(vec3(1.0), hue, max(1.0 - light.g, 0.0) * 0.7);
    lit += Gloss * smoothstep(0.9, 1.0, dot(normal, normalize(uToSun + uToEye)));

    vColour = vec4(mix(lit, colour.rgb, aGlow), colour.a);
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifdef GROUND
    vShadowAt = position.xz * uShadowScale;
#endif
}
#endif

#ifdef FRAGMENT
in vec4 vColour;
out vec4 oColour;
#ifdef GROUND
uniform sampler2D uShadows;
in vec2 vShadowAt;
const vec4 ShadowTakes = vec4(0.33, 0.38, 0.29, 0.0);
#endif

void main() {
    oColour = vColour;
#ifdef GROUND
    oColour *= 1.0 - ShadowTakes * texture(uShadows, vShadowAt).r;
#endif
}
#endif
