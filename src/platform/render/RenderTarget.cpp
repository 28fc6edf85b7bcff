/*
 * Keeps a colour picture with depth and stencil, and smooths layers of meshes on their way into
 * it. `Begin` directs drawing to a multisampled buffer or to a plain layer picture; `End` resolves
 * or composites the result into the target, and must get the same layer. The layer picture shares
 * the target's depth buffer, while the samples have their own. Both buffers are made when first
 * needed and then kept.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int SampleCount = 4;

void Blit(const Viewport& from, const Viewport& to, GLbitfield buffers) {
    // Depth may be copied only with nearest sampling, so a copy that includes it must keep its
    // size.
    const bool scales = from.Width != to.Width || from.Height != to.Height;
    glBlitFramebuffer(from.X, from.Y, from.X + from.Width, from.Y + from.Height, to.X, to.Y, to.X + to.Width,
                      to.Y + to.Height, buffers, scales ? GL_LINEAR : GL_NEAREST);
}

// Depth and stencil share their pixels, and clearing one alone would have to keep the other.
void ClearDepthAndStencil(GLbitfield alsoClear = 0) {
    // Clearing obeys the write masks, so one left closed by an earlier draw would keep old values.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(alsoClear | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearBound(Vec4 colour) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    ClearDepthAndStencil(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Compositor::Compositor(std::string_view shader)
    : m_Copy("shaders/composite.glsl", shader), m_Filter("shaders/composite.glsl", shader, "#define SMOOTH_EDGES") {}

void Compositor::Draw(const Texture& picture, bool filterEdges) const {
    const Program& program = filterEdges ? m_Filter : m_Copy;
    program.Use();
    const Vec2 texel = 1.0f / Vec2(picture.Width(), picture.Height());
    glUniform2fv(program.Uniform("uTexel"), 1, &texel.x);
    picture.Bind();
    // The corners need no vertex data, but a core profile still wants a vertex array bound.
    m_NoVertices.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

RenderTarget::RenderTarget(int width, int height)
    : m_Colour(width, height), m_Depth(width, height, GL_DEPTH24_STENCIL8) {
    m_Frame.Attach(m_Colour);
    m_Frame.Attach(m_Depth, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::Bind() const {
    m_Frame.Bind();
    SetViewport(Whole());
}

void RenderTarget::Clear(Vec4 colour) const {
    Bind();
    ClearBound(colour);
}

void RenderTarget::ClearDepth() const {
    Bind();
    ClearDepthAndStencil();
}

void RenderTarget::Begin(const Layer& layer) {
    const Viewport whole = Whole();
    if (!m_Layer) {
        m_Layer.emplace(Texture(whole.Width, whole.Height));
        m_Layer->Frame.Attach(m_Layer->Colour);
        m_Layer->Frame.Attach(m_Depth, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    if (layer.Method == Smoothing::Multisample && !m_Samples) {
        m_Samples.emplace(Renderbuffer(whole.Width, whole.Height, GL_RGBA8, SampleCount),
                          Renderbuffer(whole.Width, whole.Height, GL_DEPTH24_STENCIL8, SampleCount));
        m_Samples->Frame.Attach(m_Samples->Colour, GL_COLOR_ATTACHMENT0);
        m_Samples->Frame.Attach(m_Samples->Depth, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    (layer.Method == Smoothing::Multisample ? m_Samples->Frame : m_Layer->Frame).Bind();
    SetViewport(whole);
    glEnable(GL_SCISSOR_TEST);
    glScissor(layer.Area.X, layer.Area.Y, layer.Area.Width, layer.Area.Height);
    // The scissor confines the clear to the layer's area. With `Filter` this also wipes the
    // target's depths there, as the buffer is shared.
    ClearBound(layer.Background);
}

void RenderTarget::End(const Layer& layer, const Compositor& compositor) {
    const bool covers = layer.Background.a >= 1;
    // Reads from the samples that `Begin` left bound. An opaque layer resolves straight into the
    // target; a clear one goes through the layer picture to be blended. Either way kept depths
    // land in the shared buffer.
    if (layer.Method == Smoothing::Multisample) {
        (covers ? m_Frame : m_Layer->Frame).Bind(GL_DRAW_FRAMEBUFFER);
        Blit(layer.Area, layer.Area, GL_COLOR_BUFFER_BIT | (layer.KeepsDepth ? GL_DEPTH_BUFFER_BIT : 0));
    }
    Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (layer.Method == Smoothing::Filter || !covers) {
        covers ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        // Colours count as already multiplied by alpha: 0.5 at alpha 0.5 over 1 gives 0.5 + 1 ×
        // 0.5 = 1.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        compositor.Draw(m_Layer->Colour, layer.Method == Smoothing::Filter);
    }
    // Left on until here, since the layer picture may hold older pixels outside the area.
    glDisable(GL_SCISSOR_TEST);
}

Pixels RenderTarget::Read() const {
    Pixels pixels(m_Colour.Width(), m_Colour.Height());
    m_Frame.Bind();
    glReadPixels(0, 0, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data.data());
    // OpenGL returns the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < pixels.Height / 2; ++y) {
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + pixels.Width, &pixels.At(0, pixels.Height - 1 - y));
    }
    return pixels;
}

void RenderTarget::Present(const Viewport& area) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearBound(Backdrop);
    // Replaces just the reading side, so the window remains the one drawn to.
    m_Frame.Bind(GL_READ_FRAMEBUFFER);
    Blit(Whole(), area, GL_COLOR_BUFFER_BIT);
}

}  // namespace platform
