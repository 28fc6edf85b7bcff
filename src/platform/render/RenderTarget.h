// A picture with depth and stencil to draw into. Meshes go into it as a layer, whose edges are smoothed on the way.
#pragma once

#include <optional>

#include "engine/Math.h"
#include "platform/Prelude.h"
#include "platform/render/Gl.h"
#include "platform/render/canvas/Pixels.h"

namespace platform {

// Where no camera draws, and beside the picture.
inline constexpr Vec4 Backdrop(0.227f, 0.180f, 0.224f, 1);

// Multisampling looks best and costs a GPU nothing; a software rasteriser takes half as long again for it.
enum class Smoothing { Multisample, Filter };

// Lays one picture over another of the same size.
class Compositor {
public:
    explicit Compositor(std::string_view shader);

    void Draw(const Texture& picture, bool filterEdges) const;

private:
    Program m_Copy;
    Program m_Filter;
    VertexArray m_NoVertices;
};

class RenderTarget {
public:
    struct Layer {
        Smoothing Method = Smoothing::Multisample;
        Viewport Area;
        Vec4 Background{0};       // Opaque or fully clear.
        bool KeepsDepth = false;  // For what is drawn into the target afterwards.
    };

    RenderTarget(int width, int height);

    Viewport Whole() const { return {0, 0, m_Colour.Width(), m_Colour.Height()}; }
    const Texture& Picture() const { return m_Colour; }

    void Bind() const;
    void Clear(Vec4 colour) const;
    void ClearDepth() const;

    // What is drawn between the two calls makes up the layer. `End` leaves the scissor test off.
    void Begin(const Layer& layer);
    void End(const Layer& layer, const Compositor& compositor);

    Pixels Read() const;

    // Shows the picture in that area of the window.
    void Present(const Viewport& area) const;

private:
    struct LayerPicture {
        Texture Colour;
        Framebuffer Frame;
    };
    struct Samples {
        Renderbuffer Colour;
        Renderbuffer Depth;
        Framebuffer Frame;
    };

    Texture m_Colour;
    Renderbuffer m_Depth;
    Framebuffer m_Frame;
    std::optional<LayerPicture> m_Layer;
    std::optional<Samples> m_Samples;
};

}  // namespace platform
