/*
 * Registers the sound components in one call; a new one has to join this list.
 */
#include "engine/audio/AudioTypes.h"

#include "base/Type.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    Types::RegisterAll<AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
}

}  // namespace engine
