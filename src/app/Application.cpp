#include "app/Application.h"

#include <filesystem>

#include "app/Folders.h"
#include "app/Types.h"
#include "base/Clock.h"
#include "base/Console.h"
#include "base/Error.h"
#include "base/Random.h"
#include "base/RunState.h"
#include "engine/audio/AudioOutput.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Device.h"
#include "engine/model/Gizmos.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/render/canvas/Fonts.h"
#include "platform/services/LocalServices.h"
#include "platform/storage/SqliteSaveFile.h"
#include "tarnikhost/localization/LocalizationComponent.h"

namespace app {
namespace {

std::vector<std::string> ContentFoldersOf(const Options& options) {
    if (options.ContentFolders.empty()) return {DefaultContentFolder()};
    // A missing path and a plain file both fail this test, so a mistyped folder stops the start
    // with its name instead of being skipped.
    for (const std::string& folder : options.ContentFolders) {
        if (!std::filesystem::is_directory(folder)) throw Error("There is no content folder " + folder + ".");
    }
    return options.ContentFolders;
}

// Chinese needs a face with its characters; without one, fontconfig offers the nearest face, which draws boxes.
void CheckChineseFont(const Device* machine, Fonts& typeface) {
    if (!machine || tarnikhost::LanguageOfLocale(machine->Locale()) != tarnik::Language::ChineseSimplified) return;
    // One character stands for the whole script: a font that can draw it is taken to cover the
    // rest.
    if (!typeface.Draws(U'奶')) {
        Console::Error(
            "The game speaks Chinese here, but no installed font has Chinese characters. Install fonts-wqy-microhei.");
    }
}

void ShowDebugTools() {
    Instantiate(Engine::Current().Content().Prototype("templates/debug/menu"));
    SystemOf<Gizmos>().Visible = true;
}

}  // namespace

struct Application::Services {
    // The statics of the run may refer to the services, and go just before them.
    ~Services() { ResetRunState(); }

    // Stays empty when the options name no save path; then no SaveFile is installed from here.
    std::optional<SqliteSaveFile> Save;
    CurlHttpClient Http;
    SilentOutput Silence;
    Fonts Typeface;
    LocalServices StandIns;
};

Application::Application(const Options& options, const Devices& devices)
    : m_Services(std::make_unique<Services>()), m_Engine(std::make_unique<engine::Engine>(ContentFoldersOf(options))) {
    RegisterAllTypes();
    Clock::Use(devices.Clock);
    if (options.Seed) Random::Seed(*options.Seed);
    if (!options.SavePath.empty()) {
        m_Engine->Install<SaveFile>(m_Services->Save.emplace(options.SavePath));
        // Changes wait in memory until AllowSavingOnceLoaded releases them, after a load without
        // errors.
        m_Engine->SystemOf<Preferences>().HoldWrites();
    }
    m_Engine->Install<FontMetrics>(m_Services->Typeface);
    m_Services->StandIns.InstallIn(*m_Engine);
    m_Engine->Install<HttpClient>(m_Services->Http);
    m_Engine->Install<AudioOutput>(devices.Audio ? *devices.Audio : m_Services->Silence);
    if (options.DebugMenu) m_Engine->SceneLoaded.Add([](const std::string&) { ShowDebugTools(); });
    if (devices.Machine) m_Engine->Install<Device>(*devices.Machine);
    // By then the machine knows its language.
    m_Engine->SceneLoaded.Add(
        [this, machine = devices.Machine](const std::string&) { CheckChineseFont(machine, m_Services->Typeface); });
}

// Defaulted here because unique_ptr needs the complete Services type to delete it.
Application::~Application() = default;

Fonts& Application::Typeface() {
    return m_Services->Typeface;
}

LocalServices& Application::StandIns() {
    return m_Services->StandIns;
}

// Only the engine goes. The services, and with them the state of the run, stay until the
// destructor, so Typeface and StandIns still work; Engine() must not be called any more, as its
// pointer is now null.
void Application::Quit() {
    m_Engine.reset();
}

}  // namespace app
