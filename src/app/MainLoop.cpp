#include "app/MainLoop.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <thread>

#include "app/FrameLog.h"
#include "app/GameStatus.h"
#include "base/Console.h"
#include "base/Error.h"
#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/render/Renderer.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SdlDevice.h"

namespace app {

namespace {

// What loading reads first, in that order.
constexpr const char* FoldersToReadAhead[] = {"config", "scenes", "templates", "models", "animations"};

// Parses on a thread of its own the documents that loading asks for, and hands them to the library between frames.
// One that fails is left for when it is asked for, which reports it.
class ReadAhead {
public:
    explicit ReadAhead(const ContentLibrary& content)
        : m_Reader([this, &content](const std::stop_token& stop) { Read(content, stop); }) {}

    void HandOver(ContentLibrary& content) {
        const std::lock_guard lock(m_Lock);
        for (auto& [path, document] : m_Parsed) content.Adopt(path, std::move(document));
        m_Parsed.clear();
    }

private:
    void Read(const ContentLibrary& content, const std::stop_token& stop) {
        for (const char* folder : FoldersToReadAhead) {
            for (const std::string& path : content.List(folder)) {
                if (stop.stop_requested()) return;
                try {
                    ContentNode document = content.ParseDocument(path);
                    const std::lock_guard lock(m_Lock);
                    m_Parsed.emplace_back(path, std::move(document));
                } catch (const std::exception&) {
                }
            }
        }
    }

    std::mutex m_Lock;
    std::vector<std::pair<std::string, ContentNode>> m_Parsed;
    std::jthread m_Reader;
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Notes the first error that is logged while it lives: the reason that a start which is refused gives the player.
class FirstError {
public:
    FirstError()
        : m_Outer(Console::SetSink([this](Severity severity, std::string_view message) { Note(severity, message); })) {}
    ~FirstError() { Console::SetSink(std::move(m_Outer)); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    const std::string& Text() const { return m_Text; }

private:
    void Note(Severity severity, std::string_view message) {
        // The player is told what went wrong; where the game caught it is for the log.
        if (severity == Severity::Error && m_Text.empty()) {
            const std::string_view fault = Console::FaultBeingWritten();
            m_Text = fault.empty() ? message : fault;
        }
        if (m_Outer) return m_Outer(severity, message);
        // What the console does without a sink.
        constexpr const char* Labels[] = {"info", "warning", "error"};
        std::fputs(Format("[{0}] {1}\n", Labels[static_cast<int>(severity)], message).c_str(), stderr);
    }

    Console::Sink m_Outer;
    std::string m_Text;
};

struct Started {
    std::unique_ptr<AudioOutput> Audio;
    std::unique_ptr<Application> Game;
    // Stops before the game goes.
    std::unique_ptr<ReadAhead> Reader;
};

}  // namespace

void PlayInWindow(const Options& options, const std::string& frameLogPath) {
    auto loadingFault = std::make_unique<FirstError>();
    SdlDevice machine;
    // Most of opening a window is loading the graphics driver. The sound card and the game start meanwhile; they
    // touch neither the window nor the video subsystem.
    std::future<Started> starting = std::async(std::launch::async, [&] {
        Started started{OpenAudioOutput(), nullptr, nullptr};
        started.Game =
            std::make_unique<Application>(options, Devices{.Audio = started.Audio.get(), .Machine = &machine});
        started.Game->Engine().LoadScene(StartScene);
        started.Reader = std::make_unique<ReadAhead>(started.Game->Engine().Content());
        return started;
    });
    GameWindow window("Slice & Sip");
    Started started = starting.get();
    Application& game = *started.Game;
    Engine& engine = game.Engine();
    Renderer renderer(engine.Content(), game.Typeface());
    if (const auto icon = engine.Content().Locate("sprites/brand/window_icon.svg")) window.SetIcon(*icon);

    FramePacer pacer;
    FrameLog log(frameLogPath);
    for (bool isLoading = true; !engine.IsQuitRequested();) {
        const float seconds = pacer.AwaitFrame(engine.TargetFrameRate);
        const auto start = Clock::now();
        window.PumpEvents(engine);
        if (started.Reader) started.Reader->HandOver(engine.Content());
        if (window.HasFocus() || engine.RunInBackground || isLoading) engine.RunFrame(seconds);
        const auto ran = Clock::now();
        const RenderTarget* picture = window.IsMinimised() ? nullptr : &renderer.Draw();
        // Only so that the log tells drawing from presenting.
        if (log.IsOn()) Renderer::Finish();
        const auto drawn = Clock::now();
        if (picture) window.Present(*picture);
        // Once the loading screen is up.
        if (isLoading) renderer.WarmUp();
        if (log.IsOn() && !isLoading)
            log.Add(1000.0 * seconds, Milliseconds(ran - start), Milliseconds(drawn - ran),
                    Milliseconds(Clock::now() - drawn));

        // A fault in play costs one callback; one while loading would leave the player on the loading screen.
        if (isLoading && Console::ErrorCount() > 0) throw Error("The game can not start: " + loadingFault->Text());
        if (isLoading) AllowSavingOnceLoaded();
        isLoading = isLoading && IsLoading();
        if (!isLoading) {
            started.Reader.reset();
            loadingFault.reset();
        }
    }
}

}  // namespace app
