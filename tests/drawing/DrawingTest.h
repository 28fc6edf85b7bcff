// A fixture that plays one of the scenes in tests/drawing/content, and can look at it.
#pragma once

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "playtest/Driver.h"
#include "support/Paths.h"

namespace playtest {

class DrawingTest : public testing::Test {
protected:
    // Both folders are given, so a test scene can also use the game's own content.
    explicit DrawingTest(const char* scene, glm::ivec2 size = {750, 1334})
        : m_Driver({.Game = {.ContentFolders = {support::SourcePath("content"),
                                                support::SourcePath("tests/drawing/content")}},
                    .Scene = scene,
                    .Size = size}) {}

    // The name must exist below the scene's first root, as the result is dereferenced without a
    // check.
    SceneObject& Named(std::string_view name) { return *Engine::Current().Scene().Roots().at(0)->FindBelow(name); }

    SceneObject& Spawn(const std::string& yaml, SceneObject* parent = nullptr) {
        return Instantiate(Engine::Current().Content().Prototype(ContentNode::Parse(yaml, "test")), parent);
    }

    // The helpers above reach the scene through Engine::Current(), so they are for use while this
    // driver lives.
    Driver m_Driver;
};

}  // namespace playtest
