/*
 * Draws the scene into one picture of the screen's size, and into the textures that some cameras
 * draw to instead. A frame resets the counts, lets the canvases take note of every camera that has
 * them, and only then draws camera after camera: world, projections, canvases, all into that
 * camera's target. The scene painter's counts are handed to the other painters too, so the end of
 * the frame can tell whether costly work was done. Targets live on between frames and are replaced
 * when their size changes.
 */
#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include "base/Console.h"
#include "base/Format.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"

namespace platform {
namespace {

// Needs a current GL context, without which glGetString returns null. The two names are Mesa's
// software rasterizers, where extra samples cost processor time.
Smoothing AffordableSmoothing() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool isSoftware = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    return isSoftware ? Smoothing::Filter : Smoothing::Multisample;
}

RenderTarget& Sized(std::unique_ptr<RenderTarget>& target, int width, int height) {
    // A change of size destroys the old target, so no reference to it may be kept across frames. A
    // new one is cleared because its pixels start undefined.
    if (!target || target->Whole() != Viewport{0, 0, width, height}) {
        target = std::make_unique<RenderTarget>(width, height);
        target->Clear(Vec4(0));
    }
    return *target;
}

}  // namespace

Renderer::Renderer(ContentLibrary& content, Fonts& fonts)
    : m_Scene(content, AffordableSmoothing()),
      m_Canvases(content, m_Scene, fonts, m_Scene.Counts()),
      m_Projections(content, m_Scene.Counts()) {}

Renderer::~Renderer() = default;

const RenderTarget& Renderer::Draw() {
    // The map holds its textures weakly: once the last owner lets one go, its target is freed
    // here.
    std::erase_if(m_Textures, [](const auto& entry) { return entry.first.expired(); });
    const Screen& size = SystemOf<Screen>();
    RenderTarget& screen = Sized(m_Screen, size.Width(), size.Height());
    m_Scene.BeginFrame();

    const std::vector<Camera*>& cameras = Camera::All();
    const auto fillsScreen = [](const Camera* camera) {
        return !camera->TargetTexture && camera->Clear == ClearMode::SolidColor;
    };
    // The target still holds the last frame, which would show through if no camera cleared it.
    if (std::ranges::none_of(cameras, fillsScreen)) screen.Clear(Backdrop);
    const auto targetOf = [&](const Camera& camera) -> RenderTarget& {
        return camera.TargetTexture ? TargetOf(camera.TargetTexture) : screen;
    };
    m_Canvases.BeginFrame();
    for (const Camera* camera : cameras) {
        if (camera->ReplacementShader.empty())
            Guarded("Drawing", [&] { m_Canvases.Note(*camera, targetOf(*camera).Whole()); });
    }
    Guarded("Drawing", [&] { m_Canvases.DrawNoted(); });
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        Guarded("Drawing", [&] { DrawView(camera, targetOf(camera)); });
    }
    // Work done ahead goes to a frame that had none of its own.
    const DrawCounts& counts = m_Scene.Counts();
    if (counts.Pictures == 0 && counts.ShadowTiles == 0 && counts.Baked == 0)
        Guarded("Drawing", [&] { m_Canvases.PrepareAhead(); });
    return screen;
}

void Renderer::WarmUp() {
    Guarded("Drawing", [&] { m_Canvases.WarmUp(); });
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::DrawView(const Camera& camera, RenderTarget& target) {
    if (!camera.ReplacementShader.empty()) return m_Projections.DrawReplaced(camera, target);
    m_Scene.DrawWorld(camera, target);
    for (const Projector* projector : Projector::All()) {
        if (!projector->Mask) continue;
        // Asking for the mask's target may create and clear it, so the camera's own target is
        // bound again before drawing.
        const Texture& mask = TargetOf(projector->Mask).Picture();
        target.Bind();
        m_Projections.DrawProjected(camera, *projector, mask);
    }
    m_Canvases.Draw(camera, target.Whole());
}

RenderTarget& Renderer::TargetOf(const std::shared_ptr<RenderTexture>& texture) {
    // The first request inserts an empty entry, which Sized then fills. The texture must not be
    // null.
    return Sized(m_Textures[texture], texture->Width, texture->Height);
}

void SavePng(const Pixels& picture, const std::string& path) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.Width, picture.Height, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // Rows of the surface may be padded, hence its own pitch: 5 pixels of RGB take 15 bytes but a
    // row of 16. Alpha is dropped.
    if (!surface ||
        SDL_ConvertPixels(picture.Width, picture.Height, SDL_PIXELFORMAT_RGBA32, picture.Data.data(),
                          picture.Width * sizeof(Pixel), SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error(Format("Can not write {0}: {1}", path, SDL_GetError()));
    }
}

}  // namespace platform
