// The window that the game is played in. It shows the picture in the game's shape, with bars where the window has
// another, and passes on to the engine what the player and the system do.
#pragma once

#include "engine/Math.h"
#include "platform/Prelude.h"
#include "platform/render/Gl.h"
#include "platform/window/GlWindow.h"

union SDL_Event;

namespace platform {

class RenderTarget;

class GameWindow {
public:
    explicit GameWindow(const char* title);

    void SetIcon(const std::string& imageFile);

    // Closing the window, SIGINT and SIGTERM all ask the engine to quit.
    void PumpEvents(Engine& engine);

    bool HasFocus() const { return m_HasFocus; }
    bool IsMinimised() const;
    void Present(const RenderTarget& picture);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void SetFocus(bool hasFocus, Engine& engine);
    glm::ivec2 PixelSize() const;
    Viewport PictureArea() const;

    // From fractions of the window, and from its own units; both count from the top left.
    Vec2 ScreenPointOfFraction(Vec2 fraction) const;
    Vec2 ScreenPointOf(int x, int y) const;

    GlWindow m_Window;
    bool m_HasFocus = true;
};

}  // namespace platform
