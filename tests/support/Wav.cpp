/*
 * Builds a WAV file in memory from the inside out, because a chunk's size stands before its body.
 */
#include "support/Wav.h"

#include <cmath>
#include <numbers>

namespace support {
namespace {

std::string LittleEndian(long value, int count) {
    std::string bytes;
    // The lowest byte comes first: 8000 is 0x1F40 and gives 40 1F 00 00 in four bytes.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const char* name, const std::string& body) {
    return name + LittleEndian(std::ssize(body), 4) + body;
}

}  // namespace

std::string ToneWav(float seconds, int channels) {
    std::string samples;
    for (long i = 0; i < std::lround(seconds * ToneSampleRate) * channels; ++i) {
        // The whole-number division gives the channels of one frame the same phase. A cycle takes
        // 8000 / 200 = 40 frames, so frame 10 holds the peak of 16384.
        const double phase = 2 * std::numbers::pi * ToneHertz * static_cast<double>(i / channels) / ToneSampleRate;
        samples += LittleEndian(std::lround(16384 * std::sin(phase)), 2);
    }
    const std::string format = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(ToneSampleRate, 4) +
                               LittleEndian(ToneSampleRate * channels * 2, 4) + LittleEndian(channels * 2, 2) +
                               LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

}  // namespace support
