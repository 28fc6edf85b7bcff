/*
 * Fetches a template's prototype from the current engine's content library on first use and keeps
 * the reference for later calls.
 */
#include "engine/content/Template.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject& Template::Get() const {
    if (!m_Source) throw Error("The template field is empty.");
    if (!m_Prototype) m_Prototype = &Engine::Current().Content().Prototype(m_Source);
    return *m_Prototype;
}

}  // namespace engine
