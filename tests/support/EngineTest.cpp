/*
 * Runs an engine over the given content folders on a clock that the tests move by hand, so that
 * game time passes only in counted frames, and spawns objects from inline YAML.
 */
#include "support/EngineTest.h"

#include "base/Format.h"
#include "engine/EngineTypes.h"
#include "support/Paths.h"

namespace support {
namespace {

std::vector<std::string> InSourceTree(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = SourcePath(folder);
    return folders;
}

}  // namespace

EngineTest::EngineTest(std::vector<std::string> contentFolders) : m_Engine(InSourceTree(std::move(contentFolders))) {
    base::Clock::Use(&m_Clock);
    engine::RegisterEngineTypes();
}

void EngineTest::Define(const std::string& path, const std::string& yaml) {
    m_Engine.Content().AddFile(path + ".yaml", yaml);
}

engine::SceneObject& EngineTest::Spawn(const std::string& yaml, engine::SceneObject* parent) {
    // The counter gives each call a path of its own, so repeated spawns don't share a definition.
    const std::string path = base::Format("spawned{0}", ++m_Spawned);
    Define(path, yaml);
    return Instantiate(m_Engine.Content().Prototype(path), parent);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame runs at its new time.
        m_Clock.Now += base::FromSeconds(m_FrameSeconds);
        m_Engine.RunFrame(m_FrameSeconds);
    }
}

void EngineTest::Play(Duration duration) {
    // Rounds to whole frames: at 0.1 s each, 0.27 s plays 3.
    Frames(static_cast<int>(std::lround(duration.count() / m_FrameSeconds)));
}

bool EngineTest::PlayUntil(const std::function<bool()>& condition, Duration atMost) {
    // A condition that already holds costs no frame.
    for (long left = std::lround(atMost.count() / m_FrameSeconds); left > 0 && !condition(); --left) Frames();
    return condition();
}

}  // namespace support
