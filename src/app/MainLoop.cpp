#include "app/MainLoop.h"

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

void PlayInWindow(const Options& options) {
    GameWindow window("Slice & Sip");
    SdlDevice machine;
    const std::unique_ptr<AudioOutput> audio = OpenAudioOutput();
    Application game(options, {.Audio = audio.get(), .Machine = &machine});
    Engine& engine = game.Engine();
    engine.LoadScene(StartScene);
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
