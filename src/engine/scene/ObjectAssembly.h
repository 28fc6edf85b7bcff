// Puts objects together outside the scene, where no hook can see them half made. For the content loader and
// Instantiate.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

class ObjectAssembly {
public:
    static std::unique_ptr<SceneObject> NewRoot(std::string name);
    static SceneObject& NewChild(SceneObject& parent, std::string name);
    static Component& Attach(SceneObject& node, const Type& type) { return node.Attach(type); }
    // Calls OnLoaded on every component.
    static void Finish(SceneObject& root);

    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);

private:
    struct Copies;
    static void CopyStructure(const SceneObject& from, SceneObject& to, Copies& copies);
};

}  // namespace engine
