// Turns the description of an object, with the templates that it uses, into scene objects and components.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Prelude.h"

namespace engine {

std::unique_ptr<SceneObject> BuildPrototype(ContentLibrary& library, std::string_view name,
                                            const ContentNode& definition);

}  // namespace engine
