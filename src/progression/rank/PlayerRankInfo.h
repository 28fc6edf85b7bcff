// One entry of the leaderboard: the player, or a rival whose score is worked out from how far the round has come.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class RankChallengeInfo;

class PlayerRankInfo : public DataNodeVariable {
public:
    static PlayerRankInfo* Create(std::string playerName, int rankIndex, bool isClient, IDataNode* parentNode);
    void Init(int rankIndex, bool isClient);

    Ref<BindableIntSave> RankIntegralInfo;
    bool IsClient = false;
    // The order of creation, not the rank: 0 for the player, and from 1 for the rivals, strongest first.
    int RankIndex = 0;
    std::string PlayerName;

    void RefreshRankIntegral(const RankChallengeInfo* info);
};

}  // namespace game
