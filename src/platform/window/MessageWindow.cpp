#include "platform/window/MessageWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "base/Format.h"

namespace platform {

void ShowMessageWindow(const std::string& title, const std::string& message) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return;
    // X needs its core fonts (xfonts-base) for it, Wayland zenity; without either the message stays on standard error.
    // The window does not wrap: a long reason would run off both sides of the screen.
    constexpr size_t Columns = 72;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), base::Wrapped(message, Columns).c_str(), nullptr);
}

}  // namespace platform
