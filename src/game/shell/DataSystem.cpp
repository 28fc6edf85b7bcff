/*
 * Loads the player's vibration and sound switches and the first-run flag, and passes changes on to
 * the device and the sound groups. Load creates the saved values, so the getters and setters may
 * be called only after it.
 */
#include "game/shell/DataSystem.h"

#include "engine/scene/Engine.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "monetization/publisher/QVRateMgr.h"
#include "tarnikhost/datanode/DataNodeComponent.h"
#include "tarnikhost/persistence/SettingComponent.h"
#include "tarnikhost/sound/SoundComponent.h"

namespace game {
namespace {

constexpr char FirstLoginKey[] = "isFirstLogin";

void Vibrate(HapticPreset preset) {
    // Without a device the request is dropped.
    if (Device* device = DeviceOf<Device>()) device->PlayHaptic(preset);
}

void ApplySoundSwitch(const bool& isOn) {
    for (const char* group : {ConstClassValue::EffectGroup, ConstClassValue::MusicGroup}) {
        Lauch::Sound->GetSoundGroup(group)->SetMute(!isOn);
    }
}

}  // namespace

void DataSystem::Init() {
    Log::Info("Init DataSystem");
    // Bypasses PlayVibrate, which reads m_Vibration, a value that does not exist until Load.
    Vibrate(HapticPreset::Selection);
}

void DataSystem::Load() {
    Log::Info("Load DataSystem");
    m_Vibration = BindableBoolSave::Create("isVibration", true, nullptr);

    // The old value is read before false is stored below, so this run keeps its answer in memory
    // while the next one reads false.
    m_FirstLogin = VarBoolean::Create(Lauch::Setting->GetBool(FirstLoginKey, true));
    Lauch::DataNode->SetData(FirstLoginKey, m_FirstLogin);
    Lauch::Setting->SetBool(FirstLoginKey, false);

    m_Sound = BindableBoolSave::Create("isSound", true, nullptr);
    m_Sound->Register(&ApplySoundSwitch);
    // The handler serves later changes; this call brings the groups in line with the value just
    // loaded.
    ApplySoundSwitch(IsSound());
}

void DataSystem::SetVibration(bool value) {
    if (value != Vibration()) m_Vibration->SetValue(value);
}

void DataSystem::SetSound(bool value) {
    if (value != IsSound()) m_Sound->SetValue(value);
}

void DataSystem::PlayVibrate(HapticPreset presetType) const {
    if (Vibration()) Vibrate(presetType);
}

void DataSystem::GoToLike() {
    Quorvane::QVRateMgr::ShowRate();
}

}  // namespace game
