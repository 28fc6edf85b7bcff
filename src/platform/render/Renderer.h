// Draws a frame: every camera in turn, first its meshes and then its canvases. It needs a current GL context, and must
// not outlive the engine.
#pragma once

#include <map>
#include <memory>

#include "platform/render/ProjectionPainter.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/canvas/CanvasRenderer.h"

namespace engine {
struct RenderTexture;
}

namespace platform {

class Renderer {
public:
    Renderer(ContentLibrary& content, Fonts& fonts);
    ~Renderer();

    // The picture has the size of engine::Screen.
    const RenderTarget& Draw();
    // Does once, ahead of need, what costs several frames the first time: meant for the loading screen.
    void WarmUp();
    // Waits until the drawing is done, which otherwise goes on while the next commands are given.
    static void Finish();

    // What a camera has drawn into that texture.
    RenderTarget& TargetOf(const std::shared_ptr<RenderTexture>& texture);

    // Of the last frame.
    const DrawCounts& Counts() { return m_Scene.Counts(); }

private:
    void DrawView(const Camera& camera, RenderTarget& target);

    ScenePainter m_Scene;
    CanvasRenderer m_Canvases;
    ProjectionPainter m_Projections;
    std::unique_ptr<RenderTarget> m_Screen;
    std::map<std::weak_ptr<RenderTexture>, std::unique_ptr<RenderTarget>, std::owner_less<>> m_Textures;
};

// Throws if the file can not be written.
void SavePng(const Pixels& picture, const std::string& path);

}  // namespace platform
