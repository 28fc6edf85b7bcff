// How one sound is to be played. The play request takes them over and releases them.
#pragma once

#include "tarnik/Constant.h"
#include "tarnik/reference/ReferencePool.h"

namespace tarnik {

struct PlaySoundParams final : IReference {
    static PlaySoundParams* Create() {
        auto* params = ReferencePool::Acquire<PlaySoundParams>();
        params->Referenced = true;
        return params;
    }

    void Clear() override { *this = PlaySoundParams(); }

    // Whether they came from Create. Others stay their maker's.
    bool Referenced = false;
    // Where to start, in seconds.
    float Time = Constant::DefaultTime;
    bool MuteInSoundGroup = Constant::DefaultMute;
    bool Loop = Constant::DefaultLoop;
    int Priority = Constant::DefaultPriority;
    float VolumeInSoundGroup = Constant::DefaultVolume;
    float FadeInSeconds = Constant::DefaultFadeInSeconds;
    float Pitch = Constant::DefaultPitch;
    float PanStereo = Constant::DefaultPanStereo;
    float SpatialBlend = Constant::DefaultSpatialBlend;
    float MaxDistance = Constant::DefaultMaxDistance;
    float DopplerLevel = Constant::DefaultDopplerLevel;
};

}  // namespace tarnik
