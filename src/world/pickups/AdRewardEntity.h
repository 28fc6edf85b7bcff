// A pickup that appears now and then somewhere on the floor, and offers money, speed or capacity for an ad.
#pragma once

#include <optional>

#include "engine/canvas/Rect.h"
#include "engine/scene/Camera.h"
#include "game/common/MutualData.h"
#include "game/common/TimeKeepData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "world/Interactions.h"
#include "world/scene/WorldBinds.h"

namespace game {

class GameEventInfo;
struct GameEventFinishEventArg;
struct GetAdRewardEventArg;

struct AdRewardData : IReference {
    static AdRewardData* Create(game::GameEventInfo& gameEventInfo);
    void Clear() override {}

    // The step after which the pickup begins to appear.
    Ref<game::GameEventInfo> GameEventInfo;
};

class AdRewardEntity : public EntiyLogicBindBehaviour<AdRewardBind>, public IOpenUIInterface {
public:
    // Active waits for its turn; Show can be seen.
    enum class StateType { Inactive, Active, Show };

    StateType State = StateType::Inactive;

    void OpenUI() override;
    void CloseUI() override { isOpen = false; }
    // Ends the wait at once.
    void GM_ShowReward();
    // Where it is seen, with room around it for its glow.
    Rect SeenOnScreen(const Camera& camera) const;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnGameEventFinish(const GameEventFinishEventArg& e);
    void OnGetAdReward(const GetAdRewardEventArg& e);
    void Wait();
    // Whether the player stands where it would touch him.
    bool IsUnderThePlayer() const;
    void Appear();
    void Disappear();
    void ShowActiveState();
    std::optional<int> FreeSpawnPoint() const;
    void ShowRewardInfo();

    Ref<AdRewardData> Data;
    Ref<TimeKeepData> timeKeepData;
    Ref<MutualData> mutualData;
    bool isOpen = false;
    // It came where the player stands, and opens only once he has stepped off it.
    bool m_WaitsToBeSteppedOn = false;
    double rewardValue = 0;
    // Into the world's AdSpawnPoints.
    std::optional<int> currentUseIndex;
    int currentChooseIndex = 0;
};

}  // namespace game
