/*
 * Passes the game's analytics events on to the publisher's SDK classes and keeps no state of its
 * own. Events with named properties go through AnalyticsManager; those with a single text, and the
 * level events, go through SDKBundle. Level names arrive as text and are turned into numbers
 * first.
 */
#include "monetization/DataBuriedEvent.h"

#include "game/shell/Lauch.h"
#include "monetization/publisher/SDKBundle.h"
#include "tarnikhost/datanode/DataNodeComponent.h"
#include "tarnikhost/host/Log.h"

namespace game {
namespace {

using Quorvane::AnalyticsManager;
using Quorvane::EventArguments;
using Quorvane::SDKBundle;

int LevelIn(std::string_view text) {
    return ParseNumber<int>(text).value_or(0);
}

}  // namespace

void DataBuriedEvent::Init() {
    Log::Info("Init DataBuriedEvent");
}

void DataBuriedEvent::Load() {
    Log::Info("Load DataBuriedEvent");
    // The value is dereferenced unchecked, so isFirstLogin must be in the data nodes before Load
    // runs. When it is false, neither of the two events below is sent.
    if (!Lauch::DataNode->GetData<VarBoolean>("isFirstLogin")->Value()) return;
    LevelTotalEvent();
    TrackCustomEvent("FactoryUnlock", ToText(0, "D4"));
}

void DataBuriedEvent::TrackCustomEvent(std::string_view eventName, const EventParameters& eventProperties) {
    AnalyticsManager::TrackCustomEvent(eventName, eventProperties);
}

void DataBuriedEvent::TrackCustomEvent(std::string_view eventName, const std::string& eventProperties) {
    SDKBundle::TrackCustomEvent(eventName, EventArguments{eventProperties});
}

void DataBuriedEvent::LevelTotalEvent() {
    SDKBundle::LevelTotalEvent();
}

void DataBuriedEvent::GameLevelEvent(int worldID, int level) {
    SDKBundle::GameLevelEvent(worldID, level);
}

void DataBuriedEvent::GameStarted(std::string_view level, int) {
    SDKBundle::OnGameStarted(LevelIn(level));
}

void DataBuriedEvent::GameSuccess(std::string_view level, int) {
    SDKBundle::GameSuccess(LevelIn(level));
}

void DataBuriedEvent::GameFailed(std::string_view level, int) {
    SDKBundle::GameFailed(LevelIn(level));
}

}  // namespace game
