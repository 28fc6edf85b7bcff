// The bases of the stations' views. What stations share is in plain classes, and BaseModuleChild gives one of them the
// types of its binding and its record.
#pragma once

#include "game/common/binding/EntityChildView.h"
#include "world/model/ModuleInfo.h"
#include "world/scene/StationBinds.h"

namespace game {

class GameEventInfo;
class MoneyKuangChild;
class MutualData;
struct ModuleLevelChangeEventArg;

class StationView : public EntityChildView, public ButtonOwner {
public:
    void Clear() override;

protected:
    Ref<MoneyKuangChild> AddMoneyPile(MoneyKuangBind& place, BindableProperty<double>& savedGold);
};

// A station that is bought on a pad, once the guide has reached it.
class UnlockStationView : public StationView, public IUnlockSendInteraface {
public:
    // Seconds for which a pad offers an ad.
    static constexpr float AdDuration = 15;

    // Lock, until the unlock makes it LeiSure.
    ModuleWorkType State = ModuleWorkType::Lock;

    BaseModuleTaskConfig& Record() const { return *m_Record; }

    UnlockDataProgressGood& UnlockInfo() override { return *m_Record->UnlockInfo; }
    SceneObject& UnlockUINode() override { return m_Bind->UnlockUIBind->Node(); }
    bool CanUnlockShow() override;
    void ShowLockInfo() override;
    void ShowUnlockInfo() override;

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    // In percent.
    virtual float UnlockShowAdProbablity() const { return 0; }
    // It was bought just now.
    virtual void OnValueChange_UnlockInfo();
    void RemoveUnlockPad();
    // In real seconds.
    void PauseGuideFor(float seconds);
    // What stands there once it is bought, with its solids and its level pad.
    SceneObject* Built() const { return Root.Get(); }

    Ref<GameEventInfo> unlockGameEventInfo;

private:
    void CelebrateBuild();
    void RefreshGrap();

    Ref<BaseUnlockModuleBind> m_Bind;
    Ref<BaseModuleTaskConfig> m_Record;
    Ref<EntityChildView> m_UnlockPad;
};

// A station that also has a level pad, and a look for each level and choice.
class LevelStationView : public UnlockStationView, public ILevelUpSendInterface {
public:
    GrowUpProgressGood& LevelInfo() override { return *m_LevelRecord->LevelInfo; }
    SceneObject& LevelUINode() override { return m_LevelBind->LevelUIBind->Node(); }
    SceneObject& ObserveNode() override { return *Root; }
    bool CanLevelShow() override;
    void ShowLevelEffect() override;
    void ShowUnlockInfo() override;

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

protected:
    // In percent.
    virtual float LevelShowAdProbablity() const { return 30; }
    ButtonRoutes Buttons() override;
    // In a straight line; endless without a player.
    float DistanceToPlayer();

private:
    static constexpr int LevelCount = 4;

    void OnModuleLevelChange(const ModuleLevelChangeEventArg& e);
    void ShowScenery(int choice);
    bool CanChooseAgain();

    Ref<BaseLevelModuleBind> m_LevelBind;
    Ref<ModuleTakeLevelTakeConfig> m_LevelRecord;
    std::array<Ref<GameEventInfo>, LevelCount> m_LevelSteps;
    std::array<Ref<MutualData>, LevelCount> m_Scenery;
    Ref<SceneObject> m_Player;
};

template <class T, class K, class View = StationView>
class BaseModuleChild : public View {
public:
    using Binding = T;
    using Record = K;

    Ref<T> BindComponent;
    Ref<K> Data;

    void OnShow(const UserData& userData) override {
        BindComponent = this->Root->template GetComponent<T>();
        Data = userData.As<K>();
        this->ListenTo(*BindComponent);
        View::OnShow(userData);
    }
};

template <class T, class K>
using BaseUnlockModuleChild = BaseModuleChild<T, K, UnlockStationView>;
template <class T, class K>
using BaseLevelModuleChild = BaseModuleChild<T, K, LevelStationView>;

}  // namespace game
