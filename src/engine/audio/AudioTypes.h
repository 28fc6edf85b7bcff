// Makes the sound components known to content.
#pragma once

namespace engine {

void RegisterAudioTypes();

}  // namespace engine
