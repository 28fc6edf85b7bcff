// Draws the canvases that a camera shows, over what the bound framebuffer holds.
#pragma once

#include <vector>

#include "engine/canvas/CanvasSystem.h"
#include "platform/render/canvas/CanvasBatch.h"
#include "platform/render/canvas/PictureCache.h"

namespace platform {

class CanvasRenderer {
public:
    CanvasRenderer(ContentLibrary& content, ModelPainter& models, Fonts& fonts, DrawCounts& counts);

    void Draw(const Camera& camera, const Viewport& viewport);

private:
    bool ShowsNewSprites() const;
    void Paint(const Camera& camera, const Viewport& viewport, bool withModels);
    void DrawModel(const CanvasItem& item, const Mat4& canvasToClip, const Viewport& viewport);

    ModelPainter& m_Models;
    PictureCache m_Pictures;
    CanvasBatch m_Batch;
    std::vector<CanvasItem> m_Items;
};

}  // namespace platform
