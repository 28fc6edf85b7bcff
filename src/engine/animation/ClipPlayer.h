// Plays one clip on the objects below it.
#pragma once

#include "engine/animation/Animated.h"

namespace engine {

struct ClipSet;

class ClipPlayer : public Animated {
public:
    bool PlayOnEnable = true;

    // From the start, also if it is playing already.
    void Play();
    // Returns the objects to their rest pose.
    void Stop();
    // Changes to that clip of the file, and stands still on its first frame.
    void Rewind(std::string_view clipName);
    bool IsPlaying() const { return m_IsPlaying; }

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;
    void SamplePose() override;

private:
    const ClipSet* m_Clips = nullptr;
    std::string m_ClipName;
    const Clip* m_Clip = nullptr;
    Playback m_Playback;
    bool m_IsPlaying = false;
    bool m_IsPoseStale = false;
};

}  // namespace engine
