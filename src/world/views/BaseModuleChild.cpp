/*
 * Takes a station from locked to bought and shows the right look for its level. A locked station
 * gets a pay pad, and the change of its unlock record removes the pad, plays the celebration and
 * reports the points. A station with levels adds a level pad and four sets of scenery, of which
 * the current level's is shown. The OnShow methods fill the bindings and records that the other
 * methods read, so they must run first.
 */
#include "world/views/BaseModuleChild.h"

#include "engine/animation/Tween.h"
#include "engine/navigation/NavAreas.h"
#include "engine/scene/Camera.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/effects/ShowEffectComponent.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/level/UIModuleLevelChoose.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/money/MoneyKuangChild.h"
#include "world/views/ProgressUIChild.h"

namespace game {
namespace {

constexpr float BuildSeconds = 0.5f;
constexpr float BuildStartScale = 0.5f;
constexpr float LevelEffectSeconds = 1.5f;
constexpr float ChoiceButtonReach = 2;

WorldInfo& World() {
    return *Lauch::World->WorldInfo;
}

void SetActiveIfAny(SceneObject* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void StationView::Clear() {
    EntityChildView::Clear();
    ReleaseButtonListeners();
}

Ref<MoneyKuangChild> StationView::AddMoneyPile(MoneyKuangBind& place, BindableProperty<double>& savedGold) {
    return AddChildEntity<MoneyKuangChild>(place.Node(),
                                           MoneyKuangData::Create(savedGold, MoneyKuangChild::NotesInAStationsPile));
}

void UnlockStationView::OnShow(const UserData& userData) {
    m_Bind = Root->GetComponent<BaseUnlockModuleBind>();
    m_Record = &userData.Get<BaseModuleTaskConfig>();
    SetActiveIfAny(m_Bind->LevelModuleChangeUI, false);
    // This event decides whether the lock may be seen. Without one, CanUnlockShow logs a warning
    // and answers false.
    unlockGameEventInfo = World().GameEventFor(GameEventType::Unlock, m_Record->ModuleType(), m_Record->ModuleID);

    if (m_Record->IsUnlocked()) {
        m_Bind->UnlockUIBind->UI->SetActive(false);
        // The world may have been left while it was popping up.
        if (m_Bind->UnlockModule) m_Bind->UnlockModule->SetLocalScale(Vec3(1));
        // A station already bought gets neither a pad nor a listener, so it is not celebrated
        // again when the world is shown anew.
        return ShowUnlockInfo();
    }
    m_UnlockPad = AddChildEntity<UnlockProgressUIChild>(
        UnlockUINode(), UnlockProgressData::Create(UnlockShowAdProbablity(), AdDuration, UnlockInfo(), *this));
    Register(*UnlockInfo().IsUnlock, [this](bool) { OnValueChange_UnlockInfo(); });
}

void UnlockStationView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    StationView::OnUpdate(elapseSeconds, realElapseSeconds);
    // Asked on each update, as the guide may reach the station at any time. The state is tested
    // first, so a bought station without an event logs no warnings.
    SetActiveIfAny(m_Bind->Lock, State == ModuleWorkType::Lock && CanUnlockShow());
}

bool UnlockStationView::CanUnlockShow() {
    if (unlockGameEventInfo) return unlockGameEventInfo->Progress() != GameEventProgress::Init;
    Log::Warning("moduleType {0} GameEventInfo is null cant unlockShow", m_Record->ModuleType());
    return false;
}

void UnlockStationView::ShowLockInfo() {
    State = ModuleWorkType::Lock;
    SetActiveIfAny(m_Bind->Unlock, false);
    SetActiveIfAny(m_Bind->Lock, CanUnlockShow());
}

void UnlockStationView::ShowUnlockInfo() {
    State = ModuleWorkType::LeiSure;
    SetActiveIfAny(m_Bind->Unlock, true);
    SetActiveIfAny(m_Bind->Lock, false);
}

void UnlockStationView::OnValueChange_UnlockInfo() {
    // The pad doubles as the mark that the purchase is still to come: once it is gone, a further
    // notification changes nothing.
    if (!m_UnlockPad) return;
    RemoveUnlockPad();
    Lauch::PlayEffect(ConstClassValue::BuildUnlockSound);
    if (m_Record->ModuleType() != ModuleType::Area) CelebrateBuild();
    Lauch::Event->Fire(this, ChallengeAddIntegralEventArg::Create(ChallengeIntegralSource::BuildOrUp));
}

void UnlockStationView::RemoveUnlockPad() {
    // The field is emptied before the pad is removed, so whatever runs during the removal already
    // finds no pad.
    if (m_UnlockPad) RemoveChildEntity(std::exchange(m_UnlockPad, nullptr));
}

void UnlockStationView::CelebrateBuild() {
    World().LevelInfo->AddBuildExp();
    const Vec2 screenPoint(Lauch::Cinema->mainCamera->WorldToScreenPoint(UnlockUINode().Position()));
    Lauch::Event->Fire(this, ShowAddexpEffectEventArg::Create(screenPoint));
    // The player is moved off the spot before the building springs up there.
    WorldEntity::Current()->PutPlayerOnClearFloor(BuildSeconds, Built());

    SceneObject& body = *m_Bind->UnlockModule;
    body.SetLocalScale(Vec3(BuildStartScale));
    // The body springs from half to full size within half a second. Navigation areas are applied
    // again only at the end, when the scale is final.
    Tween::Scale(body, 1, BuildSeconds)
        .With(Ease::OutElastic)
        .OwnedBy(*this)
        .OnComplete({this, &UnlockStationView::RefreshGrap});
    PauseGuideFor(BuildSeconds);
}

void UnlockStationView::RefreshGrap() {
    for (const Ref<NavArea>& area : Root->GetComponentsInChildren<NavArea>()) area->Apply();
}

// The resume ends with this view, so it never reaches another world's count.
void UnlockStationView::PauseGuideFor(float seconds) {
    Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(true));
    // Unscaled, so a slowed or halted game clock does not stretch the pause.
    Tween::After(*this, seconds, [this] {
        Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(false));
    }).Unscaled();
}

void LevelStationView::OnShow(const UserData& userData) {
    using enum GameEventType;
    m_LevelBind = Root->GetComponent<BaseLevelModuleBind>();
    m_LevelRecord = &userData.Get<ModuleTakeLevelTakeConfig>();
    // The index is the level. The first set holds a single look, passed as a list of one. This
    // must precede the base's OnShow, which on a bought station calls ShowUnlockInfo and so
    // ShowScenery.
    m_Scenery = {MutualData::Create({&m_LevelBind->Level0Module, 1}), MutualData::Create(m_LevelBind->Level1ModuleList),
                 MutualData::Create(m_LevelBind->Level2ModuleList), MutualData::Create(m_LevelBind->Level3ModuleList)};
    UnlockStationView::OnShow(userData);

    Subscribe({this, &LevelStationView::OnModuleLevelChange});
    constexpr GameEventType StepOfLevel[LevelCount] = {Level, Level2, Level3, Level4};
    for (int level = 0; level < LevelCount; ++level) {
        // The index is the level the station stands at: at level 0 CanLevelShow looks at the Level
        // event, at level 3 at Level4.
        m_LevelSteps[level] = World().GameEventFor(StepOfLevel[level], Record().ModuleType(), Record().ModuleID);
    }
    AddChildEntity<LevelProgressUIChild>(
        LevelUINode(), LevelProgressData::Create(LevelShowAdProbablity(), AdDuration, *m_LevelRecord, *this));
}

void LevelStationView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UnlockStationView::OnUpdate(elapseSeconds, realElapseSeconds);
    SetActiveIfAny(m_LevelBind->LevelModuleChangeUI, CanChooseAgain() && DistanceToPlayer() < ChoiceButtonReach);
}

void LevelStationView::Clear() {
    UnlockStationView::Clear();
    // The sets are returned to the pool after the base has been cleared.
    for (Ref<MutualData>& looks : m_Scenery) ReferencePool::ReleaseIfHeld(looks);
}

bool LevelStationView::CanLevelShow() {
    const int level = LevelInfo().Level();
    // The range is tested first, since a level of 4 would lie beyond the array. A level whose
    // event was not found does not show its pad.
    return level < LevelCount && m_LevelSteps.at(level) && m_LevelSteps[level]->IsRunning();
}

bool LevelStationView::CanChooseAgain() {
    return LevelInfo().Level() > 0 && LevelInfo().ChooseIndex->Value() != GrowUpProgressGood::SpecialChoice;
}

float LevelStationView::DistanceToPlayer() {
    // Looked up until a player is found, then kept. The infinite distance keeps the choice button
    // hidden in the meantime.
    if (!m_Player) m_Player = WorldEntity::Current()->PlayerNode();
    return m_Player ? glm::distance(m_Player->Position(), Root->Position()) : std::numeric_limits<float>::infinity();
}

void LevelStationView::ShowUnlockInfo() {
    UnlockStationView::ShowUnlockInfo();
    ShowScenery(LevelInfo().ChooseIndex->Value());
}

void LevelStationView::ShowLevelEffect() {
    m_LevelBind->LevelEffect->ShowEffectEntity();
    ShowScenery(LevelInfo().ChooseIndex->Value());
    Lauch::PlayEffect(ConstClassValue::BuildUpgradeSound);
    PauseGuideFor(LevelEffectSeconds);
}

// A new look may stand wider than the last: whoever stands where it appears is moved out, as at a build.
void LevelStationView::OnModuleLevelChange(const ModuleLevelChangeEventArg& e) {
    // The event can concern another station, so only the one whose own record it names reacts.
    if (e.ModuleTakeLevelTakeConfig != m_LevelRecord) return;
    // The look comes from the event's index and not from the record.
    ShowScenery(e.Index);
    WorldEntity::Current()->PutPlayerOnClearFloor(BuildSeconds, Built());
}

// Without a choice it is the first look.
void LevelStationView::ShowScenery(int choice) {
    for (int level = 0; level < LevelCount; ++level) {
        // At level 2 with choice 1, sets 0, 1 and 3 are hidden and set 2 shows its look 1. A
        // negative choice counts as 0.
        level == LevelInfo().Level() ? m_Scenery[level]->ShowObj(std::max(choice, 0)) : m_Scenery[level]->HideAll();
    }
}

ButtonRoutes LevelStationView::Buttons() {
    return {{"Image", [this] { Lauch::UI->OpenUIForm<UIModuleLevelChoose>(m_LevelRecord); }}};
}

}  // namespace game
