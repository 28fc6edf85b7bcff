// The views that keep the HUD's feature buttons in step with their features. Those of timed rounds also advance the
// round, so that its end is noticed at once. The clicks are the HUD's.
#pragma once

#include "game/common/binding/EntityChildView.h"
#include "ui/hud/UIMainBind.h"

namespace game {

class ChallengeManager;
class DeliveryManager;
class RankChallengeManager;

// Pulses from the level that opens the second world until the player has been there.
class UIMainMapChild : public EntityChildViewUIBindBehaviour<UIMainMapBind> {
    void OnShow(const UserData& userData) override;
    void OnLevelChanged(const int& level);
};

class UIMainSpecialMission : public EntityChildViewBindBehaviour<UIMainSpecialMissionBind> {
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void RefreshVisibility();
    void RefreshMissionInfo();
};

// A button that shows a round's points, for as long as the round is not closed.
class RoundPointsView : public EntityChildView {
protected:
    // No points hide the button.
    void ShowPoints(std::optional<int> points);

private:
    Ref<CustomLabel> integralLabel;
};

class UIMainRankChallenge : public RoundPointsView {
public:
    void ForceRefresh();

private:
    void OnShow(const UserData&) override { ForceRefresh(); }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    Ref<RankChallengeManager> mgr;
};

class UIMainChallenge : public RoundPointsView {
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Refresh();

    Ref<ChallengeManager> mgr;
};

class UIMainDelivery : public EntityChildViewBindBehaviour<UIMainDeliveryBind> {
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    bool IsOpen() const;
    void RefreshButton();

    Ref<DeliveryManager> mgr;
};

}  // namespace game
