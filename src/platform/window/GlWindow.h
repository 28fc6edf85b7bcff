// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include <memory>

struct SDL_Window;

namespace platform {

class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    // A window on the display is upright, and as large as fits. Throws with what is missing: a display, or OpenGL.
    GlWindow(Kind kind, const char* title);

    SDL_Window* Handle() const { return m_Window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
};

}  // namespace platform
