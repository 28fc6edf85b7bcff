// Where a sound is to be heard from, on its way through the sound module, and the event that tells of its start.
#pragma once

#include "engine/Math.h"
#include "tarnik/sound/ISoundManager.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class Entity;

struct PlaySoundInfo final : IReference {
    static PlaySoundInfo* Create(Ref<Entity> bindingEntity, const Vec3& worldPosition, base::UserData userData);
    void Clear() override { *this = PlaySoundInfo(); }

    // The sound follows the entity if there is one, and otherwise stays at the position.
    Ref<Entity> BindingEntity;
    Vec3 WorldPosition{0};
    base::UserData UserData;
};

struct PlaySoundSuccessEventArgs final : PooledEvent<PlaySoundSuccessEventArgs> {
    // Releases the PlaySoundInfo that travelled with the request.
    static PlaySoundSuccessEventArgs* Create(const tarnik::PlaySoundSuccessEventArgs& played);

    int SerialId = 0;
    std::string SoundAssetName;
    Ref<ISoundAgent> SoundAgent;
    float Duration = 0;
    Ref<Entity> BindingEntity;
    base::UserData UserData;

    auto Payload() { return std::tie(SerialId, SoundAssetName, SoundAgent, Duration, BindingEntity, UserData); }
};

}  // namespace tarnikhost
