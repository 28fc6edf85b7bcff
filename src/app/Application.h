// One run of the game: the engine with every type registered and its devices installed. The program, the playtest
// driver and the tests each put their own loop around it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"

namespace base {
class IClock;
}

namespace engine {
class AudioOutput;
class Device;
}  // namespace engine

namespace platform {
class Fonts;
struct LocalServices;
}  // namespace platform

namespace app {

inline constexpr const char* StartScene = "start";

struct Options {
    // A later folder is laid over the earlier ones. Without any, the content that came with the program.
    std::vector<std::string> ContentFolders;
    // Without one, progress lasts for this run.
    std::string SavePath;
    std::optional<int> Seed;
    bool DebugMenu = false;
};

// What differs between a player's machine and a test. They must outlive the application.
struct Devices {
    const IClock* Clock = nullptr;  // the system's, if null
    AudioOutput* Audio = nullptr;   // silent, if null
    Device* Machine = nullptr;
};

class Application {
public:
    // Throws with a message for the player when the content or the save can not be used. No scene is loaded yet.
    Application(const Options& options, const Devices& devices);
    ~Application();

    engine::Engine& Engine() { return *m_Engine; }

    Fonts& Typeface();
    LocalServices& StandIns();

    // Ends the run and writes the save. What that logs can still be counted until the application is destroyed.
    void Quit();

private:
    struct Services;

    std::unique_ptr<Services> m_Services;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace app
