/*
 * Moves one step from Init through Start to Finish and saves where it stands. StartGameEvent and
 * FinishGameEvent test the progress first, so a repeated call neither changes it nor fires its
 * event again. Finishing also sends a tracking event with the world's and the step's ids.
 */
#include "progression/guide/GameEventInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "monetization/DataBuriedEvent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "world/model/DataWorld.h"

namespace game {

GameEventInfo* GameEventInfo::Create(GameEventConfigInfo& configInfo, IDataNode* parent) {
    using enum GameEventProgress;
    auto* step = DataNodeVariable::Create<GameEventInfo>(Format(ConstClassValue::GameEventStr, configInfo.ID), parent);
    step->configInfo = &configInfo;
    step->GameEventID = configInfo.ID;
    step->CurrentPrgress =
        BindableEnumSave<GameEventProgress>::Create(ConstClassValue::CurrentProgressStr, Init, step->SelfDataNode());
    // A step that waits for no other, with UnlockGameEventID 0, starts here and fires no start
    // event. The test for Init keeps a step that was saved as finished from being set back to
    // Start.
    if (step->Progress() == Init && configInfo.UnlockGameEventID == 0) step->CurrentPrgress->SetValue(Start);
    return step;
}

void GameEventInfo::StartGameEvent() {
    if (Progress() != GameEventProgress::Init) return;
    CurrentPrgress->SetValue(GameEventProgress::Start);
    Log::Debug("GameEventStart:{0}", GameEventID);
    Lauch::Event->Fire(this, GameEventStartEventArg::Create(GameEventID));
}

void GameEventInfo::FinishGameEvent() {
    if (!IsRunning()) return;
    // Set before the event is fired, so a listener that asks IsFinished gets true.
    CurrentPrgress->SetValue(GameEventProgress::Finish);
    Lauch::Event->Fire(this, GameEventFinishEventArg::Create(GameEventID));
    // The world id comes from the current world, so WorldInfo must be set whenever a step
    // finishes.
    const EventParameters step = {{"WorldID", Lauch::World->WorldInfo->WorldID}, {"TaskID", configInfo->ID}};
    Lauch::Data->GetData<DataBuriedEvent>()->TrackCustomEvent("TaskEvent", step);
}

std::string GameEventInfo::ToDataString() const {
    return Format("{0}|{1}", configInfo->GameEventType, configInfo->ModuleType);
}

}  // namespace game
