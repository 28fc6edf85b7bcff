/*
 * Brings up SDL's video, then a window, then its context, and throws an Error with a readable
 * reason if one of them fails. The members are declared in that order, so they go in reverse:
 * context, window, video. If the constructor throws, the members already built clean up after
 * themselves.
 */
#include "platform/window/GlWindow.h"

#include <SDL.h>

#include "base/Format.h"
#include "engine/scene/Screen.h"
#include "platform/Prelude.h"

namespace platform {
namespace {

// Leaves room for the title bar.
constexpr float ShareOfDisplay = 0.92f;

glm::ivec2 SizeThatFits() {
    SDL_Rect display;
    // With no usable bounds to measure, half the reference size is the guess.
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return Screen::ReferenceSize / 2;
    // The cap of 1 keeps the window from growing past the reference size. For a reference of 100
    // by 200 on a display of 1000 by 100, the height decides: 92 / 200 = 0.46, which gives 46 by
    // 92.
    const Vec2 room = Vec2(display.w, display.h) * ShareOfDisplay / Vec2(Screen::ReferenceSize);
    return glm::round(Vec2(Screen::ReferenceSize) * std::min({room.x, room.y, 1.f}));
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Override priority wins even over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Through GLX a missing driver ends the process, with no chance to say so.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const char* const noDisplay = "There is no display to open a window on. Start the game from a desktop session.";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(Format("{0} ({1})", noDisplay, SDL_GetError()));

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Kind::OnDisplay && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error(noDisplay);
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const char* title)
    : m_Video(kind), m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 size = kind == Kind::OnDisplay ? SizeThatFits() : glm::ivec2(1);
    m_Window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null too, so the one check below covers both failures.
    if (m_Window) m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
    if (!m_Context) {
        throw Error(Format("The game needs OpenGL ES 3.0. Install a graphics driver, or Mesa. ({0})", SDL_GetError()));
    }
}

}  // namespace platform
