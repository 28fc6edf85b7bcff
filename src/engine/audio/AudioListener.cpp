/*
 * Keeps the enabled listeners in order of enabling, so that disabling the latest gives the hearing
 * back to the one before.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

void AudioListener::OnEnable() {
    SystemOf<AudioSystem>().m_Listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(SystemOf<AudioSystem>().m_Listeners, this);
}

}  // namespace engine
