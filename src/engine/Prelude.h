// Makes the foundations visible in the engine, and names the classes that most engine headers mention.
#pragma once

#include "base/Ref.h"

namespace engine {

using namespace base;

class Component;
class ContentLibrary;
class ContentNode;
class Engine;
class Fields;
class SceneObject;

}  // namespace engine
