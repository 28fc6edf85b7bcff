// Sound files made up on the spot.
#pragma once

#include <string>

namespace support {

inline constexpr int ToneSampleRate = 8000;
inline constexpr float ToneHertz = 200;

// The bytes of a 16-bit WAV file that holds a sine at half of full scale.
std::string ToneWav(float seconds, int channels = 1);

}  // namespace support
