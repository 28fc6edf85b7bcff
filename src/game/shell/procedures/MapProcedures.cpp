/*
 * Carries the player between play and the world map. A static request packs an action text into a
 * change-procedure event; the transition procedure reads that text on entry, picks the matching
 * switch and hands it as a callback to the transition form. Going to the map turns the main camera
 * off. Coming back closes the map, then either resumes the world shown last or clears its entities
 * and goes through ProcedureMain.
 */
#include "game/shell/procedures/MapProcedures.h"

#include "engine/scene/Camera.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "game/shell/map/WorldMapEntity.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/map/UIMap.h"
#include "ui/map/UIWorldTransition.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

using ConstClassValue::TransitionAction;

void Request(std::string action) {
    Lauch::Event->Fire(Lauch::App,
                       ChangeProcedureEventArg::Create(&TypeOf<ProcedureWorldTransition>(), TransitionAction,
                                                       VarString::Create(std::move(action))));
}

// Nothing for a return, and for an action that names no world that was reached.
std::optional<int> DestinationOf(const std::string& action) {
    if (action == ConstClassValue::MapToBattle) return std::nullopt;
    // The number is not parsed. Each reached ID is formatted as RequestWorld does it, and whole
    // texts are compared. With MaxWorldID 3, a request for world 2 matches on the second pass; one
    // for world 4 matches nothing, is logged and ends as a return.
    for (int worldID = 1; worldID <= Lauch::World->MaxWorldID->Value(); ++worldID) {
        if (action == Format(ConstClassValue::MapToMain, worldID)) return worldID;
    }
    Log::Error("TransitionAction 错误");
    return std::nullopt;
}

void CloseMap() {
    Lauch::UI->CloseUIForm<UIMap>();
    Lauch::Entity->HideGroupEntity<WorldMapEntity>();
}

}  // namespace

void ProcedureWorldTransition::RequestMap() {
    Request(ConstClassValue::BattleToMap);
}

void ProcedureWorldTransition::RequestReturn() {
    Request(ConstClassValue::MapToBattle);
}

void ProcedureWorldTransition::RequestWorld(int worldID) {
    Request(Format(ConstClassValue::MapToMain, worldID));
}

void ProcedureWorldTransition::OnInit(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnInit(owner);
    camera = Camera::Main();
}

void ProcedureWorldTransition::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    const auto action = owner.GetValue<std::string>(TransitionAction);
    if (action == ConstClassValue::BattleToMap) {
        Lauch::UI->OpenUIForm<UIWorldTransition>(TransitionData::Create([this] { ChangeToMap(); }, {}));
        return;
    }

    // The world that was shown last is still standing.
    const int shownLast = owner.GetValue<int>(ConstClassValue::CurrentEnterWorldID);
    // With world 2 shown last, a return and a request for world 2 both give 2 and lead to
    // BackToPlay, while a request for world 3 leads to TravelTo.
    const int destination = DestinationOf(action).value_or(shownLast);
    Lauch::UI->OpenUIForm<UIWorldTransition>(
        TransitionData::Create([=, this] { destination == shownLast ? BackToPlay() : TravelTo(destination); },
                               [] { Lauch::UI->OpenUIForm("UIEffect"); }));
}

void ProcedureWorldTransition::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    ProcedureSubscriberBase::OnLeave(owner, isShutdown);
    owner.RemoveData(TransitionAction);
}

// Requests that arrive during a transition are dropped, so their values must be released here.
// Releasing the machine's own value would hand it to the pool while the machine still holds it.
void ProcedureWorldTransition::OnChangeProcedure(const ChangeProcedureEventArg& e) {
    // The request that began this transition may still be under way, and the machine owns its value.
    if (e.DataValue && fsm->GetData(TransitionAction) != e.DataValue) ReferencePool::Release(e.DataValue);
}

void ProcedureWorldTransition::ChangeToMap() {
    // Leaving play has closed its forms already.
    camera->Node().SetActive(false);
    ChangeState<ProcdureMap>(*fsm);
}

// Goes straight to ProcedureBattle, which turns the main camera on again. ProcedureMain is skipped
// because nothing has to be built and no paths have to be scanned.
void ProcedureWorldTransition::BackToPlay() {
    CloseMap();
    ChangeState<ProcedureBattle>(*fsm);
}

void ProcedureWorldTransition::TravelTo(int worldID) {
    CloseMap();
    for (const char* group :
         {"SpecialTakeoutCharacterEntity", "CustomerEntity", "HireEntity", "CarEntity", "ItemEntity", "GuideUIEntity",
          "AdRewardEntity", "ClientCharacterEntity", "RealEstateAgentEntity", "WorldEntity"}) {
        Lauch::Entity->HideGroup(group);
    }
    // Must come before the state change: ProcedureMain compares this value with
    // CurrentEnterWorldID, which still names the old world, and builds a new one because they
    // differ.
    Lauch::World->CurrentWorldID->SetValue(worldID);
    ChangeState<ProcedureMain>(*fsm);
}

void ProcdureMap::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    SceneObject& map = *Lauch::App->WorldMap;
    Lauch::Entity->ShowEntity<WorldMapEntity>(map.Name, map, WorldMapData::Create());
    Lauch::UI->OpenUIForm<UIMap>();
}

void ProcdureMap::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    ProcedureSubscriberBase::OnLeave(owner, isShutdown);
    // On the way back the transition calls CloseMap again, so it has to bear a map that is closed
    // already.
    if (!isShutdown) CloseMap();
}

}  // namespace game
