// The HUD: the level box, the timers, and a button for each feature that the player has reached.
#pragma once

#include <map>

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/hud/LevelUpSequence.h"
#include "ui/hud/UIMainBind.h"

namespace game {

class UIMainMapChild;
class WorldEntity;
struct ProgressUIBind;

class UIMain : public UIFormLogicBindBehaviour<UIMainBind> {
public:
    void AddSpecialMission();
    void AddRankChallenge();
    void AddChallenge();
    void AddDelivery();

private:
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;
    ButtonRoutes Buttons() override;

    void WatchPurchases();
    void OnAddBuildExp();
    void FocusGoal();
    void RefreshLevel();
    void RefreshDressButton();
    void RefreshMapButton();
    void RefreshStoreButtons();
    void RefreshFocusGoal();
    void RefreshCleanBot();
    void RefreshSpecialOrder();
    void RefreshBuffs();
    void RefreshSaveNotice(float realElapseSeconds);

    // The last level that was given a popup, or found at the opening.
    int oldLevel = 0;
    Ref<WorldEntity> worldEntity;
    std::vector<Ref<ProgressUIBind>> progressUIBinds;
    Ref<UIMainMapChild> uIMainMapChild;
    // By world. They outlast an opening, so that no level's reward is lost to a trip.
    std::map<int, LevelUpSequence> m_LevelUps;
    bool m_IsSaveFailing = false;
    float m_SecondsToSaveNotice = 0;
};

}  // namespace game
