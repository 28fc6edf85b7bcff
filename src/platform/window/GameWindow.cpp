/*
 * Turns SDL's events into engine calls and shows the finished picture in the window. PumpEvents
 * drains the queue through Handle, then tells Screen the size of the picture as it stands after
 * those events. PictureArea is the shared measure: Present draws into it, and mouse and touch
 * positions are mapped back through it, so a point lands on what the player sees there.
 */
#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "platform/render/RenderTarget.h"

namespace platform {
namespace {

constexpr glm::ivec2 SmallestWindow(188, 334);

// Anything that is neither down nor up counts as Moved, so callers pass finger events only, as
// Handle does.
TouchPhase PhaseOf(Uint32 eventType) {
    if (eventType == SDL_FINGERDOWN) return TouchPhase::Began;
    return eventType == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

GameWindow::GameWindow(const char* title) : m_Window(GlWindow::Kind::OnDisplay, title) {
    // Otherwise SDL also makes mouse events out of touches, and one finger would reach Input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(m_Window.Handle(), SmallestWindow.x, SmallestWindow.y);
    // Acts on the current context, so m_Window must have made its own by now.
    SDL_GL_SetSwapInterval(1);
}

void GameWindow::SetIcon(const std::string& imageFile) {
    SDL_Surface* icon = IMG_Load(imageFile.c_str());
    if (icon) SDL_SetWindowIcon(m_Window.Handle(), icon);
    // A file that fails to load leaves the old icon; SDL_FreeSurface accepts null.
    SDL_FreeSurface(icon);
}

void GameWindow::PumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
    const Viewport area = PictureArea();
    engine.SystemOf<Screen>().SetNativeSize(area.Width, area.Height);
    engine.NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.SystemOf<Input>();
    switch (event.type) {
        case SDL_QUIT: return engine.RequestQuit();
        case SDL_APP_LOWMEMORY: return engine.NotifyLowMemory();
        case SDL_MOUSEMOTION: return input.MoveMouse(ScreenPointOf(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Moves first, so that the press or release happens where the button event was and not
            // at the last motion.
            input.MoveMouse(ScreenPointOf(event.button.x, event.button.y));
            return input.SetMouseButton(event.button.state == SDL_PRESSED);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touch pad reports fingers too, but they are not on the picture.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            return input.PostTouch(static_cast<int>(event.tfinger.fingerId), PhaseOf(event.type),
                                   ScreenPointOfFraction({event.tfinger.x, event.tfinger.y}));
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true, engine);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false, engine);
    }
}

void GameWindow::SetFocus(bool hasFocus, Engine& engine) {
    // A repeated focus event changes nothing, so pausing and releasing happen once for each real
    // change.
    if (std::exchange(m_HasFocus, hasFocus) == hasFocus) return;
    // Releases sent while another window has the focus do not arrive here, so whatever is held
    // would stay held.
    if (!hasFocus) engine.SystemOf<Input>().ReleaseAll();
    engine.SetPaused(!hasFocus);
}

bool GameWindow::IsMinimised() const {
    return SDL_GetWindowFlags(m_Window.Handle()) & SDL_WINDOW_MINIMIZED;
}

void GameWindow::Present(const RenderTarget& picture) {
    picture.Present(PictureArea());
    SDL_GL_SwapWindow(m_Window.Handle());
}

glm::ivec2 GameWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window.Handle(), &size.x, &size.y);
    // At least 1 each way, since PictureArea and the point conversions divide by sizes that come
    // from this.
    return glm::max(size, 1);
}

Viewport GameWindow::PictureArea() const {
    const glm::ivec2 window = PixelSize();
    // The smaller ratio makes the whole picture fit. With a reference of 100 by 200 and a window
    // of 300 by 400, room is 3 and 2, so the picture is 200 by 400 with bars of 50 left and right.
    // The clamp keeps the rounding up from passing the window's edge.
    const Vec2 room = Vec2(window) / Vec2(Screen::ReferenceSize);
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::ceil(Vec2(Screen::ReferenceSize) * std::min(room.x, room.y))),
                                       glm::ivec2(1), window);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

Vec2 GameWindow::ScreenPointOfFraction(Vec2 fraction) const {
    const Viewport area = PictureArea();
    // SDL counts y from the top and the screen from the bottom, hence the flip. A point on the
    // bars comes out below 0 or beyond the screen's size.
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
    return (pixel - Vec2(area.X, area.Y)) / Vec2(area.Width, area.Height) * SystemOf<Screen>().Size();
}

Vec2 GameWindow::ScreenPointOf(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window.Handle(), &size.x, &size.y);
    // Window units can be larger than pixels on a dense display; as a fraction the point no longer
    // depends on either.
    return ScreenPointOfFraction(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

}  // namespace platform
