// A round of a feature that runs on the wall clock. Its node is named after its start, so every round has a save of
// its own.
#pragma once

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class TimedRound : public DataNodeVariable {
public:
    // A start of 0 means that there never was a round.
    static bool HasExpired(Ticks startTime, float duration);

    Ticks StartTime = 0;
    // As of the last RefreshState.
    RankChallengeState State = RankChallengeState::Open;

    // In seconds.
    virtual float Duration() const = 0;
    bool IsCurrentRoundExpired() const { return HasExpired(StartTime, Duration()); }
    double GetRemainingSeconds() const;
    void RefreshState() { State = IsCurrentRoundExpired() ? StateAfterEnd() : RankChallengeState::Open; }

protected:
    template <class Round>
    static Round* CreateRound(std::string_view namePattern, Ticks startTime, IDataNode* parentNode) {
        Round* round = Create<Round>(Format(namePattern, startTime), parentNode);
        round->StartTime = startTime;
        return round;
    }

private:
    virtual RankChallengeState StateAfterEnd() const { return RankChallengeState::Closed; }
};

}  // namespace game
