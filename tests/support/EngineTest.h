// A fixture with a running engine and no window.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace support {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

class EngineTest : public testing::Test {
protected:
    // Folders are written from the root of the source tree: {"content"}.
    explicit EngineTest(std::vector<std::string> contentFolders = {});

    // Adds a YAML file to the content.
    void Define(const std::string& path, const std::string& yaml);
    // Instantiates an object written in YAML.
    engine::SceneObject& Spawn(const std::string& yaml, engine::SceneObject* parent = nullptr);

    // The wall clock moves with the frames.
    void Frames(int count = 1);
    void Play(Duration duration);
    bool PlayUntil(const std::function<bool()>& condition, Duration atMost);

    float m_FrameSeconds = 1.f / 60;
    base::ManualClock m_Clock;
    engine::Engine m_Engine;

private:
    int m_Spawned = 0;
};

}  // namespace support
