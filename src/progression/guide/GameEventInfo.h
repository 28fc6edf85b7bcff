// One saved step of a world's progression. It starts when the step before it has finished, and never goes back.
#pragma once

#include "game/common/config/WorldTables.h"
#include "tarnik/event/GameEventArgs.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

struct GameEventStartEventArg : PooledEvent<GameEventStartEventArg> {
    int GameEventID = 0;
    auto Payload() { return std::tie(GameEventID); }
};

struct GameEventFinishEventArg : PooledEvent<GameEventFinishEventArg> {
    int GameEventID = 0;
    auto Payload() { return std::tie(GameEventID); }
};

class GameEventInfo : public DataNodeVariable {
public:
    static GameEventInfo* Create(GameEventConfigInfo& configInfo, IDataNode* parent);

    Ref<GameEventConfigInfo> configInfo;
    Ref<BindableEnumSave<GameEventProgress>> CurrentPrgress;
    int GameEventID = 0;

    GameEventProgress Progress() const { return CurrentPrgress->Value(); }
    bool IsRunning() const { return Progress() == GameEventProgress::Start; }
    bool IsFinished() const { return Progress() == GameEventProgress::Finish; }

    // Each does nothing out of its turn.
    void StartGameEvent();
    void FinishGameEvent();

    std::string ToDataString() const override;
};

}  // namespace game
