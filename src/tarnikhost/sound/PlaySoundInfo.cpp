/*
 * Makes the pooled record that rides along with a play request, and turns it into the event for
 * listeners once the sound has started.
 */
#include "tarnikhost/sound/PlaySoundInfo.h"

namespace tarnikhost {

PlaySoundInfo* PlaySoundInfo::Create(Ref<Entity> bindingEntity, const Vec3& worldPosition, base::UserData userData) {
    auto* info = ReferencePool::Acquire<PlaySoundInfo>();
    info->BindingEntity = bindingEntity;
    info->WorldPosition = worldPosition;
    info->UserData = std::move(userData);
    return info;
}

PlaySoundSuccessEventArgs* PlaySoundSuccessEventArgs::Create(const tarnik::PlaySoundSuccessEventArgs& played) {
    PlaySoundInfo& info = played.UserData.Get<PlaySoundInfo>();
    // The arguments stand in the order in which Payload() ties the fields.
    PlaySoundSuccessEventArgs* e = PooledEvent::Create(played.SerialId, played.SoundAssetName, played.SoundAgent,
                                                       played.Duration, info.BindingEntity, info.UserData);
    // This comes last because info refers into the record, and the event must have taken its
    // fields first.
    ReferencePool::Release(&info);
    return e;
}

}  // namespace tarnikhost
