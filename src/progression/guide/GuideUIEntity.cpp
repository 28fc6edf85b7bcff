/*
 * Leads the player through one tutorial step for as long as the entity is shown. OnShow takes the
 * step from the user data and asks for a target that knows its station. OnUpdate then asks that
 * target each frame whether the step is done, may start and has a place for the arrow, and ends in
 * ShowArrow or HideArrow. Both share one tip object with the listeners of the tip event, so it has
 * to live until the arrow is withdrawn in OnHide.
 */
#include "progression/guide/GuideUIEntity.h"

#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/shell/Lauch.h"
#include "progression/guide/GuideTargets.h"
#include "progression/guide/GuideTipData.h"
#include "tarnikhost/curves/BuiltInCurve.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

// Ways up or down in a second, and how high: at its lowest the tip hangs just over the pad, as the view looks down.
constexpr float BobRate = 1.5f;
constexpr float BobHeight = 0.6f;

}  // namespace

GuideUIData* GuideUIData::Create(game::GameEventInfo* gameEventInfo) {
    auto* data = ReferencePool::Acquire<GuideUIData>();
    data->GameEventInfo = gameEventInfo;
    return data;
}

void GuideUIEntity::OnInit(const UserData& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    moveChild = &Node().Child(0);
    // May find nothing; ShowArrow then counts the arrow as shown and leaves its reach empty.
    sign = Node().GetComponentInChildren<GivesWayToInterface>(Search::All);
}

void GuideUIEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Subscribe({this, &GuideUIEntity::OnGameEventFinished});
    Data = &userData.Get<GuideUIData>();
    GameEventInfo& step = *Data->GameEventInfo;
    gameEventType = step.ToDataString();
    isShowLensIncident = false;
    worldEntity = WorldEntity::Current();
    guideTipData = GuideTipData::Create(step.configInfo->GameEventName, Vec3(0));
    HideArrow();

    // If the step before this one was finished earlier, its finish event will not come again, so
    // the step starts here. Otherwise OnGameEventFinished starts it.
    const Ref<GameEventInfo> before = Lauch::World->WorldInfo->GameEventById(step.configInfo->UnlockGameEventID);
    if (before && before->IsFinished()) step.StartGameEvent();

    GuideTarget = IGuideSetInterface::Create(step, *worldEntity);
    if (!GuideTarget) Log::Warning("gameEventInfo:{0} is not deal", gameEventType);
}

void GuideUIEntity::OnUpdate(float elapseSeconds, float) {
    GameEventInfo& step = *Data->GameEventInfo;
    if (step.Progress() == GameEventProgress::Init || worldEntity->paushCount > 0) return HideArrow();
    if (step.IsFinished()) return Lauch::Entity->HideEntity(*this);
    if (!GuideTarget) return HideArrow();
    // Asked before CanStartGuide, so a step whose goal is already met finishes without an arrow or
    // camera looks. The next update sees it finished and hides the entity.
    if (GuideTarget->CanFinishGuide(step)) {
        step.FinishGameEvent();
        return HideArrow();
    }
    if (!GuideTarget->CanStartGuide(step)) return HideArrow();
    // The exchange lets the looks through once per show, on the first frame the step may start,
    // even if the arrow has no place yet.
    if (!std::exchange(isShowLensIncident, true)) RequestCameraLooks();
    const std::optional<Vec3> position = GuideTarget->CanShowGuideUIEntity(step, false);
    position ? ShowArrow(*position, elapseSeconds) : HideArrow();
}

void GuideUIEntity::OnHide(bool isShutdown, const UserData& userData) {
    // Has to precede the releases below, since the event that withdraws the tip carries
    // guideTipData.
    if (!isShutdown) HideArrow();
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
    ReferencePool::ReleaseIfHeld(GuideTarget);
    ReferencePool::ReleaseIfHeld(guideTipData);
}

void GuideUIEntity::OnGameEventFinished(const GameEventFinishEventArg& e) {
    if (e.GameEventID == Data->GameEventInfo->configInfo->UnlockGameEventID) Data->GameEventInfo->StartGameEvent();
}

void GuideUIEntity::RequestCameraLooks() {
    std::vector<IObserveInterface*> looks;
    GuideTarget->GetCameraMoveNode(*Data->GameEventInfo, looks);
    for (IObserveInterface* look : looks) Lauch::Cinema->AddObserveData(look);
}

void GuideUIEntity::ShowArrow(const Vec3& position, float elapseSeconds) {
    Node().SetActive(true);
    Node().SetPosition(position);
    // The target must give a walking spot whenever it gave a place for the arrow, as value()
    // throws on nothing.
    guideTipData->SetFollowPos(GuideTarget->CanShowGuideUIEntity(*Data->GameEventInfo, true).value());
    guideTipData->IsSignShown = !sign || !sign->IsGivingWay();
    m_IsTipListed = true;
    Lauch::Event->FireNow(this, ChangeGuideTipEventArg::Create(guideTipData, true));

    // The phase runs from 0 to 2 and wraps, and the line below folds it into 0 up to 1 and back.
    // At 1.5 a second a full bob takes about 1.33 seconds.
    time = std::fmod(time + elapseSeconds * BobRate, 2.f);
    const float bob = BobHeight * OutQuadCurve::Instance().Evaluate(1 - std::abs(time - 1));
    moveChild->SetLocalPosition(Axis::Up * bob);
    Extent reach = sign ? sign->SunkAsFarAsItGoes() : Extent{};
    if (!reach.IsEmpty()) {
        // The sign is measured where it hangs now, so what is left of the bob is added: at a bob
        // of 0.2 the reach is lifted by 0.4. That keeps the reach from moving up and down with the
        // arrow.
        const Vec3 rise = Axis::Up * (BobHeight - bob);
        reach = {reach.Min + rise, reach.Max + rise};
    }
    guideTipData->SignReach = reach;
}

void GuideUIEntity::HideArrow() {
    // A hundred steps wait for their turn in every frame, so only a change is announced.
    if (std::exchange(m_IsTipListed, false)) {
        Lauch::Event->FireNow(this, ChangeGuideTipEventArg::Create(guideTipData, false));
    }
    if (Node().IsActiveSelf()) Node().SetActive(false);
}

}  // namespace game
