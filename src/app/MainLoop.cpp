#include "app/MainLoop.h"

#include <future>

#include "app/GameStatus.h"
#include "base/Console.h"
#include "base/Error.h"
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

}  // namespace

void PlayInWindow(const Options& options) {
    SdlDevice machine;
    // Most of opening a window is loading the graphics driver. The sound card and the game start meanwhile; they
    // touch neither the window nor the video subsystem.
    std::future<Started> starting = std::async(std::launch::async, [&] {
        Started started{OpenAudioOutput(), nullptr};
        started.Game =
            std::make_unique<Application>(options, Devices{.Audio = started.Audio.get(), .Machine = &machine});
        started.Game->Engine().LoadScene(StartScene);
        return started;
    });
    GameWindow window("Slice & Sip");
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
