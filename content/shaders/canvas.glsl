// The interface: pictures from an atlas, times a colour. Both have their alpha multiplied in.

#ifdef VERTEX
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
out vec2 vUv;
flat out vec4 vColour;

void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColour = aColour;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uAtlas;
in vec2 vUv;
flat in vec4 vColour;
out vec4 oColour;

void main() {
#ifdef PLAIN
    oColour = vColour;
#else
    oColour = texture(uAtlas, vUv) * vColour;
#endif
}
#endif
