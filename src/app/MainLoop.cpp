#include "app/MainLoop.h"

#include <atomic>
#include <future>

#include "app/GameStatus.h"
#include "base/Console.h"
#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/render/Renderer.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SdlDevice.h"

namespace app {

namespace {

struct Started {
    std::unique_ptr<AudioOutput> Audio;
    std::unique_ptr<Application> Game;
};

// What loading reads first, in that order.
constexpr const char* FoldersToReadAhead[] = {"config", "scenes", "templates", "models", "animations"};

// Parses the documents that loading asks for until the window is open. One that fails is left for when it is asked
// for, which reports it.
void ReadAhead(ContentLibrary& content, const std::atomic<bool>& isWindowOpen) {
    for (const char* folder : FoldersToReadAhead) {
        for (const std::string& path : content.List(folder)) {
            if (isWindowOpen) return;
            try {
                content.Document(path);
            } catch (const ContentError&) {
            }
        }
    }
}

}  // namespace

void PlayInWindow(const Options& options) {
    SdlDevice machine;
    // Most of opening a window is loading the graphics driver. The sound card and the game start meanwhile, and read
    // ahead; they touch neither the window nor the video subsystem.
    std::atomic<bool> isWindowOpen = false;
    std::future<Started> starting = std::async(std::launch::async, [&] {
        Started started{OpenAudioOutput(), nullptr};
        started.Game =
            std::make_unique<Application>(options, Devices{.Audio = started.Audio.get(), .Machine = &machine});
        started.Game->Engine().LoadScene(StartScene);
        ReadAhead(started.Game->Engine().Content(), isWindowOpen);
        return started;
    });
    const ScopeExit stopReading([&] { isWindowOpen = true; });
    GameWindow window("Slice & Sip");
    isWindowOpen = true;
    const Started started = starting.get();
    Application& game = *started.Game;
    Engine& engine = game.Engine();
    Renderer renderer(engine.Content(), game.Typeface());
    if (const auto icon = engine.Content().Locate("sprites/brand/window_icon.svg")) window.SetIcon(*icon);

    FramePacer pacer;
    for (bool isLoading = true; !engine.IsQuitRequested();) {
        const float seconds = pacer.AwaitFrame(engine.TargetFrameRate);
        window.PumpEvents(engine);
        if (window.HasFocus() || engine.RunInBackground || isLoading) engine.RunFrame(seconds);
        if (!window.IsMinimised()) window.Present(renderer.Draw());

        // A fault in play costs one callback; one while loading would leave the player on the loading screen.
        if (isLoading && Console::ErrorCount() > 0) throw Error("The game can not start, for the reason given above.");
        isLoading = isLoading && IsLoading();
    }
}

}  // namespace app
