#include "platform/window/MessageWindow.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

void ShowMessageWindow(const std::string& title, const std::string& message) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return;
    // X needs its core fonts (xfonts-base) for it, Wayland zenity; without either the message stays on standard error.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
