// The chances that a world's guests fall asleep or stop to take photos. Once the world's level allows it, the first of
// each is certain.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class LevelInfo;

class DisturbingCustomerManager : public DataNodeVariable {
public:
    static DisturbingCustomerManager* Create(IDataNode* parentNode, Ref<game::LevelInfo> levelInfo);
    void Init();

    // Set while that first time is still due.
    Ref<BindableBoolSave> HasFirstSleep;
    Ref<BindableBoolSave> HasFirstPhoto;
    Ref<game::LevelInfo> LevelInfo;

    // Asking uses the first time up.
    float GetSleepProbability();
    float GetPhotoProbability();

private:
    float Probability(BindableBoolSave& isFirstDue, float usual) const;
};

}  // namespace game
