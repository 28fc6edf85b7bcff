// The player's settings, and whether this is the first run. It must load before the modules that ask the latter.
#pragma once

#include "engine/input/Device.h"
#include "game/Prelude.h"
#include "tarnik/data/Data.h"
#include "tarnikhost/persistence/SavedValues.h"

namespace game {

class DataSystem : public Data {
public:
    bool Vibration() const { return m_Vibration->Value(); }
    void SetVibration(bool value);
    void SetVibration() { SetVibration(!Vibration()); }

    bool IsSound() const { return m_Sound->Value(); }
    void SetSound(bool value);
    void SetSound() { SetSound(!IsSound()); }

    // True throughout the first run.
    bool IsFirstLog() const { return m_FirstLogin->Value(); }

    // Only while vibration is on.
    void PlayVibrate(HapticPreset presetType) const;
    // Asks the player to rate the game.
    static void GoToLike();

    void Init() override;
    void Load() override;
    void Shutdown() override {}

private:
    // Their data nodes own them.
    Ref<BindableBoolSave> m_Vibration;
    Ref<BindableBoolSave> m_Sound;
    Ref<VarBoolean> m_FirstLogin;
};

}  // namespace game
