/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples and lets content refer to such a
 * clip by path. The constructor walks the chunks in file order, skipping those it doesn't know,
 * and hands the format and the samples to their readers. The format has to come first, since
 * ReadSamples depends on the channel count it leaves behind. Any broken expectation throws, so no
 * half-read clip comes into being.
 */
#include "engine/audio/AudioClip.h"

#include "base/Error.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentNode.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatSize = 16;
constexpr std::uint32_t PcmEncoding = 1;

// Goes from the last byte to the first, so the bytes 0x44 0xAC give 0xAC44, which is 44100.
std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t count) {
    std::uint32_t value = 0;
    while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(offset + count));
    return value;
}

void Expect(bool holds, const char* what) {
    if (!holds) throw Error(std::string("expected ") + what);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string_view wav) : m_Name(std::move(name)) {
    Expect(wav.size() >= FileHeaderSize && wav.starts_with("RIFF") && wav.substr(8, 4) == "WAVE", "a WAV file");
    // Stops when less than a chunk header is left, so a few stray bytes at the end do no harm.
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const size_t size = LittleEndian(wav, at + 4, 4);
        // substr shortens the view at the end of the file, which is how the next line notices
        // missing bytes.
        const std::string_view chunk = wav.substr(at + ChunkHeaderSize, size);
        Expect(chunk.size() == size, "a WAV file that is not cut short");
        if (wav.substr(at, 4) == "fmt ") ReadFormat(chunk);
        if (wav.substr(at, 4) == "data") ReadSamples(chunk);
        // Chunks are padded to an even size.
        at += ChunkHeaderSize + size + size % 2;
    }
    Expect(!m_Samples.empty(), "a WAV file with samples");
}

float AudioClip::Length() const {
    // Dividing by the channels first counts moments, not samples: 88200 stereo samples at 44100
    // last one second.
    return static_cast<float>(m_Samples.size() / m_Channels) / static_cast<float>(m_SampleRate);
}

void AudioClip::ReadFormat(std::string_view chunk) {
    Expect(chunk.size() >= FormatSize && LittleEndian(chunk, 0, 2) == PcmEncoding && LittleEndian(chunk, 14, 2) == 16,
           "16-bit PCM samples");
    m_Channels = static_cast<int>(LittleEndian(chunk, 2, 2));
    m_SampleRate = static_cast<int>(LittleEndian(chunk, 4, 4));
    Expect(m_Channels == 1 || m_Channels == 2, "one or two channels");
    Expect(m_SampleRate > 0, "a sample rate above zero");
}

void AudioClip::ReadSamples(std::string_view chunk) {
    // Also keeps the division below from dividing by zero.
    Expect(m_Channels > 0, "the sample format before the samples");
    // Rounds down to whole frames: 10 bytes of stereo hold two frames, so 4 samples.
    m_Samples.resize(chunk.size() / (2 * m_Channels) * m_Channels);
    for (size_t i = 0; i < m_Samples.size(); ++i)
        m_Samples[i] = static_cast<std::int16_t>(LittleEndian(chunk, 2 * i, 2));
}

void ReadValue(Ref<AudioClip>& clip, const ContentNode& node, const ReadContext&) {
    // Cleared first, so that an absent node means no clip and a failed read does not keep the old
    // one.
    clip = nullptr;
    if (!node) return;
    const std::string& path = node.Text();
    try {
        clip = &SystemOf<AudioSystem>().Clip(path);
    } catch (const ContentError& fault) {
        node.Fail(fault.what());
    }
}

}  // namespace engine
