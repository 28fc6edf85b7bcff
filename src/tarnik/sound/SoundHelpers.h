// What the sound module needs of the engine. Each helper is an Object.
#pragma once

#include "base/UserData.h"
#include "tarnik/Prelude.h"

namespace tarnik {

class ISoundHelper {
public:
    virtual ~ISoundHelper() = default;
    virtual void ReleaseSoundAsset(const UserData& soundAsset) = 0;
};

// Marks the engine's side of a group.
class ISoundGroupHelper {
public:
    virtual ~ISoundGroupHelper() = default;
};

// One voice.
class ISoundAgentHelper {
public:
    virtual ~ISoundAgentHelper() = default;

    virtual bool IsPlaying() const = 0;
    virtual float Length() const = 0;
    virtual float Time() const = 0;
    virtual void SetTime(float value) = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float value) = 0;
    virtual float PanStereo() const = 0;
    virtual void SetPanStereo(float value) = 0;
    virtual float SpatialBlend() const = 0;
    virtual void SetSpatialBlend(float value) = 0;
    virtual float MaxDistance() const = 0;
    virtual void SetMaxDistance(float value) = 0;
    virtual float DopplerLevel() const = 0;
    virtual void SetDopplerLevel(float value) = 0;

    virtual void Play(float fadeInSeconds) = 0;
    virtual void Stop(float fadeOutSeconds) = 0;
    virtual void Pause(float fadeOutSeconds) = 0;
    virtual void Resume(float fadeInSeconds) = 0;
    virtual void Reset() = 0;
    // False for an asset that it cannot play.
    virtual bool SetSoundAsset(const UserData& soundAsset) = 0;
};

}  // namespace tarnik
