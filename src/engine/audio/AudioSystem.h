// Keeps the clips, moves the playing sources on and shares the output's voices among them.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/System.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public System {
public:
    // Plays on the installed AudioOutput, or in silence.
    AudioSystem();
    ~AudioSystem() override;

    // By its path in the content folder, without the ending. It is read once and lasts for the run.
    AudioClip& Clip(std::string_view path);

    void Tick() override;
    void OnPause(bool paused) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    static constexpr int NoVoice = -1;

    void Update(AudioSource& source, float seconds);
    void Silence(const AudioSource& source);
    int VoiceOf(const AudioSource* source) const;
    int ClaimVoice(AudioSource& source);

    SilentOutput m_Silence;
    AudioOutput* m_Output;
    TextMap<std::unique_ptr<AudioClip>> m_Clips;
    std::vector<AudioListener*> m_Listeners;
    std::vector<AudioSource*> m_Sources;
    // A source keeps its voice past the clip's end, until another needs it: the device is a little behind the game.
    std::array<AudioSource*, AudioOutput::VoiceCount> m_Voices{};
};

}  // namespace engine
