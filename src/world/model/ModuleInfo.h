// The bases of the stations' saved records: what can be unlocked, what also has levels, and what keeps a pile of money.
#pragma once

#include "game/common/config/WorldTables.h"
#include "game/common/records/GrowUpdata.h"
#include "game/common/records/UnlockData.h"

namespace game {

class IModule {
public:
    virtual ~IModule() = default;
    virtual game::ModuleType ModuleType() const = 0;

    // Its number among the stations of its kind.
    int ModuleID = 0;
};

class IUnlockModule : public IModule {
public:
    Ref<UnlockDataProgressGood> UnlockInfo;
    // The world's cash.
    Ref<game::GoodInfo> GoodInfo;

    bool IsUnlocked() const { return UnlockInfo->IsUnlocked(); }
};

class BaseModuleTaskConfig : public DataNodeVariable, public IUnlockModule {
public:
    // The parent is the node of a world.
    template <class T>
    static T* Create(std::string_view key, int moduleID, game::GoodInfo& goodInfo, IDataNode& parentDataNode,
                     UnlockModuleConfigInfo* unlockConfigInfo) {
        T* info = DataNodeVariable::Create<T>(key, &parentDataNode);
        info->Establish(moduleID, goodInfo, unlockConfigInfo);
        return info;
    }

    int WorldID = 0;

    GoodStruct GetUnlockCost(GoodType type) const;
    virtual void GMUnlockAll() { UnlockInfo->IsUnlock->SetValue(true); }

    std::string ToDataString() const override { return Key(); }

protected:
    virtual void InitConfigInfo() {}
    virtual void Init();
    virtual void InitOtherInfo() {}

    BindableDoubleSave* CreatePileSave() const;

private:
    void Establish(int moduleID, game::GoodInfo& goodInfo, UnlockModuleConfigInfo* unlockConfigInfo);

    Ref<UnlockModuleConfigInfo> m_UnlockRow;
};

// Its figures are asked by key: "Speed" (seconds a cycle), "Capacity" (items) or "Price". Others are 0.
class ModuleTakeLevelTakeConfig : public BaseModuleTaskConfig {
public:
    Ref<GrowUpProgressGood> LevelInfo;

    virtual float GetLevelValue(int level, std::string_view key) const = 0;
    // The bonus that a level brings, with the special choice or with one of the others.
    virtual float GetWorkRatio(int level, bool isSpecial, std::string_view key) const = 0;
    // Nothing past the last row.
    GoodStruct GetLevelUpCost(int level, GoodType type) const;

    void GMUnlockAll() override;

protected:
    void InitConfigInfo() override;
    void Init() override;

    // With the choice that was made.
    float Ratio(int level, std::string_view key) const;

private:
    std::vector<Ref<LevelModuleConfigInfo>> m_LevelRows;
};

template <ModuleType Kind, class Base = BaseModuleTaskConfig>
class StationInfo : public Base {
public:
    static constexpr game::ModuleType Type = Kind;

    game::ModuleType ModuleType() const final { return Kind; }
};

template <class Base>
class WithMoneyPile : public Base {
public:
    // The money that lies in its pile.
    Ref<BindableDoubleSave> SaveCollectGold;

protected:
    void InitOtherInfo() override { SaveCollectGold = this->CreatePileSave(); }
};

}  // namespace game
