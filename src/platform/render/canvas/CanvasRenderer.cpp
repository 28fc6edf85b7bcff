/*
 * Takes each camera's canvases through a frame in two passes. BeginFrame empties the item lists,
 * Note collects a camera's items and has missing pictures noted, DrawNoted makes those, and Draw
 * paints the same items for real. Both passes go through Paint, so they ask the picture cache for
 * the same things; the first merely discards the outlines. Items are painted in list order, with
 * models drawn between batches.
 */
#include "platform/render/canvas/CanvasRenderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "platform/render/canvas/GraphicPainter.h"

namespace platform {
namespace {

// Other canvases are scaled about their centre: on one 1920 wide, x = 960 lands at 960 * 2 / 1920
// = 1, the right edge.
Mat4 ToClip(const Canvas& canvas, const Camera& camera) {
    if (canvas.Mode == CanvasMode::World) return camera.ViewProjectionMatrix() * canvas.Node().WorldMatrix();
    // Not by way of the world, which would cost precision and lose a canvas that lies on the far plane.
    return PoseMatrix(Vec3(0), Quat(1, 0, 0, 0), Vec3(2.f / canvas.Transform().Size(), 0));
}

}  // namespace

CanvasRenderer::CanvasRenderer(ContentLibrary& content, ModelPainter& models, Fonts& fonts, DrawCounts& counts)
    : m_Models(models),
      m_Pictures(content, models, fonts, counts),
      m_Batch(content.ReadFile("shaders/canvas.glsl"), m_Pictures.Pages(), counts) {}

void CanvasRenderer::BeginFrame() {
    m_Pictures.Trim();
    // Emptying the lists, rather than the map, keeps their memory for the next frame.
    for (auto& [camera, items] : m_Items) items.clear();
    m_Pictures.BeginNoting();
}

void CanvasRenderer::Note(const Camera& camera, const Viewport& viewport) {
    std::vector<CanvasItem>& items = m_Items[&camera];
    SystemOf<CanvasSystem>().Collect(camera, CanvasPurpose::Drawing, items);
    // A screen that opens with new sprites, or known ones at a new size, waits for the largest of them rather than for
    // all in turn: this pass only notes which are missing, and they are drawn side by side.
    if (!MissesPictures(camera, items, viewport)) return;
    // Painting still looks up every picture it would use, which is what gets the missing ones
    // noted; models are left out.
    m_Batch.SetDiscarding(true);
    Paint(camera, items, viewport, false);
    m_Batch.SetDiscarding(false);
}

void CanvasRenderer::DrawNoted() {
    m_Pictures.DrawNoted();
}

void CanvasRenderer::WarmUp() {
    m_Pictures.Warm();
    m_Pictures.Pages().MakeSpare();
}

void CanvasRenderer::PrepareAhead() {
    if (m_Pictures.Pages().IsFillingUp()) m_Pictures.Pages().MakeSpare();
}

// The lookup throws for a camera that has no list, so Note has to come first.
void CanvasRenderer::Draw(const Camera& camera, const Viewport& viewport) {
    Paint(camera, m_Items.at(&camera), viewport, true);
}

// Looks at images alone and stops at the first miss. A character that is missing does not cause a
// noting pass by itself.
bool CanvasRenderer::MissesPictures(const Camera& camera, const std::vector<CanvasItem>& items,
                                    const Viewport& viewport) {
    const Canvas* canvas = nullptr;
    Mat4 toClip;
    for (const CanvasItem& item : items) {
        if (!item.Element || item.Element->GetRole() != CanvasElement::Role::Image) continue;
        if (std::exchange(canvas, item.Root) != item.Root) toClip = ToClip(*canvas, camera);
        if (GraphicPainter(item, toClip, viewport, m_Pictures, m_Batch).MissesPicture()) return true;
    }
    return false;
}

void CanvasRenderer::Paint(const Camera& camera, const std::vector<CanvasItem>& items, const Viewport& viewport,
                           bool withModels) {
    const Canvas* canvas = nullptr;
    Mat4 toClip;
    for (const CanvasItem& item : items) {
        // The exchange stores the new root before ToClip reads it, and the matrix is rebuilt only
        // where the canvas changes. The null start makes the first item build it.
        if (std::exchange(canvas, item.Root) != item.Root) toClip = ToClip(*canvas, camera);
        if (item.Element) {
            GraphicPainter(item, toClip, viewport, m_Pictures, m_Batch).Paint();
        } else if (withModels) {
            DrawModel(item, toClip, viewport);
        }
    }
    // Leaves nothing waiting that a later camera's outlines could join.
    m_Batch.Flush();
}

void CanvasRenderer::DrawModel(const CanvasItem& item, const Mat4& canvasToClip, const Viewport& viewport) {
    // Outlines that come before the model in the list have to be on the framebuffer before it, or
    // they would cover it.
    m_Batch.Flush();
    if (item.State.Clip) {
        const Rect window = item.State.Clip->Bounds(canvasToClip);
        const Vec2 half = Vec2(viewport.Width, viewport.Height) / 2.f;
        // From clip space to pixels: with a viewport 800 wide, a left edge at -0.5 gives (-0.5 +
        // 1) * 400 = 200.
        const glm::ivec2 corner = (window.Min + 1.f) * half, size = window.Size() * half;
        // Returning here, before the scissor test is enabled, leaves no state to undo.
        if (item.State.Clip->IsEmpty()) return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    m_Models.DrawUnder(*item.Node, *item.Viewer, viewport);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
