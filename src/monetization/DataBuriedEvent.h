// The game's way to analytics.
#pragma once

#include "engine/services/Analytics.h"
#include "game/Prelude.h"
#include "tarnik/data/Data.h"

namespace game {

class DataBuriedEvent : public Data {
public:
    // One event for each property: TrackCustomEvent("TaskEvent", {{"WorldID", 2}, {"TaskID", 15}}).
    void TrackCustomEvent(std::string_view eventName, const EventParameters& eventProperties);
    void TrackCustomEvent(std::string_view eventName, const std::string& eventProperties);
    void LevelTotalEvent();
    void GameLevelEvent(int worldID, int level);
    void GameReady(const std::string& level) { TrackCustomEvent("GameReady", level); }

    // A level that is no number counts as 0. The score is not sent.
    void GameStarted(std::string_view level, int score);
    void GameSuccess(std::string_view level, int score);
    void GameFailed(std::string_view level, int score);

    void Init() override;
    void Load() override;
    void Shutdown() override {}
};

}  // namespace game
