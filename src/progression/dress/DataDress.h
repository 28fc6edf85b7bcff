// The player's costumes: which are owned, which is worn, and the abilities that owning them gives.
#pragma once

#include <map>

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "tarnik/data/Data.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

struct DressConfigInfo;

class DressInfo : public DataNodeVariable {
public:
    static DressInfo* Create(Ref<DressConfigInfo> dressConfigInfo);
    void Init();

    Ref<DressConfigInfo> ConfigInfo;
    Ref<BindableBoolSave> IsOwner;
    Ref<BindableIntSave> ShowADCount;

    void GetDress();
};

class DataDress : public Data {
public:
    std::vector<Ref<DressInfo>> DressInfoList;
    // The id of what is worn, for each type that has a costume which is owned from the start.
    std::map<DressType, Ref<BindableIntSave>> UseDressDict;

    void Init() override {}
    void Load() override;
    void Shutdown() override {}

    void GetAllDressUpInfoByType(DressType itemType, std::vector<Ref<DressInfo>>& list) const;
    // Does not ask whether it is owned.
    void ChangeDress(Ref<DressConfigInfo> dressConfigInfo);
    int GetOwnerDressCount() const;
    // The sum over every owned costume, worn or not.
    float GetDressAblityValue(DressAblityType dressAblityType) const;
};

}  // namespace game
