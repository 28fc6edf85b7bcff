// Draws the canvases that a camera shows, over what the bound framebuffer holds.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/canvas/CanvasSystem.h"
#include "platform/render/canvas/CanvasBatch.h"
#include "platform/render/canvas/PictureCache.h"

namespace platform {

class CanvasRenderer {
public:
    CanvasRenderer(ContentLibrary& content, ModelPainter& models, Fonts& fonts, DrawCounts& counts);

    // Before any view of the frame is drawn, each camera notes the pictures that its canvases miss, and then they are
    // drawn together: a portrait read back from the rasteriser after a view would wait for that whole view.
    void BeginFrame();
    void Note(const Camera& camera, const Viewport& viewport);
    void DrawNoted();

    // Also makes the atlas's next page.
    void WarmUp();
    // In a frame that drew nothing new: makes the atlas's next page once the last is filling up.
    void PrepareAhead();

    // Of a camera that took notes in this frame.
    void Draw(const Camera& camera, const Viewport& viewport);

private:
    // Whether any image is shown at a size that the atlas has no picture of yet.
    bool MissesPictures(const Camera& camera, const std::vector<CanvasItem>& items, const Viewport& viewport);
    void Paint(const Camera& camera, const std::vector<CanvasItem>& items, const Viewport& viewport, bool withModels);
    void DrawModel(const CanvasItem& item, const Mat4& canvasToClip, const Viewport& viewport);

    ModelPainter& m_Models;
    PictureCache m_Pictures;
    CanvasBatch m_Batch;
    // What each camera shows in this frame, from the time it took notes. Cameras stay at their place in their pool, so
    // there are never many.
    std::unordered_map<const Camera*, std::vector<CanvasItem>> m_Items;
};

}  // namespace platform
