/*
 * Keeps the HUD in step with the current world. OnOpen subscribes to events, collects the world's
 * pads, refreshes the widgets and resumes the world's level-up sequence. After that, OnUpdate
 * polls what changes with time, such as countdowns, buffs and the state of saving, while the level
 * box and the store buttons follow the experience event. OnAddBuildExp compares the level with
 * oldLevel and hands each level gained to the world's LevelUpSequence, which OnUpdate drives.
 */
#include "ui/hud/UIMain.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "game/common/GameEvents.h"
#include "game/common/TimeKeepData.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/ObserveData.h"
#include "game/common/config/RewardTables.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/MapProcedures.h"
#include "monetization/AdvertisingInterstitial.h"
#include "monetization/DataAdvertising.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"
#include "progression/orders/SpecialOrderManager.h"
#include "progression/pass/LevelRewardManager.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/general/UIMessage.h"
#include "ui/hud/EntryViews.h"
#include "ui/orders/UISpecialOrder.h"
#include "ui/widgets/TimeLeft.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/model/LevelInfo.h"

namespace game {
namespace {

// Levels beyond this one bring no popup, and from it on the level box reads MAX.
constexpr int TopLevel = LevelInfo::LevelThatOpensNextWorld;
// It can be had before the dress room is built, so owning it opens the wardrobe.
constexpr int EarlyDressID = 8;
constexpr float SecondsAtEachPad = 1;
constexpr float SecondsBetweenSaveNotices = 30;

WorldInfo& World() {
    return *Lauch::World->WorldInfo;
}

int Level() {
    return World().LevelInfo->Level->Value();
}

// The pads are collected once per opening, so whether one is open has to be asked of its node each
// time. An empty reference counts as closed.
bool IsOpenPad(const Ref<ProgressUIBind>& pad) {
    return pad && pad->Node().IsActiveInHierarchy();
}

// Without a value the button is hidden. A negative time is shown as zero, so the text does not run
// below it while the button is still up.
void ShowCountdown(UIMainCountdownBind& button, std::optional<Ticks> left) {
    button.Node().SetActive(left.has_value());
    if (left) button.lb_leftTime->SetText(MinutesSecondsText(std::max<Ticks>(0, *left)));
}

// True if the timer is shown.
bool ShowBuff(const Ref<UIMainBuffBind>& timer, BuffType type) {
    if (!timer) return false;
    const bool isActive = Lauch::Buff->CheckActive(type);
    timer->Node().SetActive(isActive);
    if (isActive) timer->lb_BuffTime->SetText(MinutesColonSecondsText(Lauch::Buff->GetEndTime(type) - Clock::UtcNow()));
    return isActive;
}

// The route keeps only a view of the form's name, so pass a literal or other text that outlives
// the route.
ButtonRoute Opens(std::string_view button, std::string_view form) {
    return {button, [form] { Lauch::UI->OpenUIForm(form); }};
}

void OpenSpecialOrder() {
    Lauch::UI->OpenUIForm<UISpecialOrder>(World().SpecialOrderManager->SpecialOrderData, false);
}

}  // namespace

void UIMain::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe<AddBuildExpEventArg>(this, &UIMain::OnAddBuildExp);
    Subscribe<ShowGetLevelRewardEventArg>(this, &UIMain::RefreshLevel);
    // Levels reached before this opening get no new popup, as the count starts from the present
    // level; popups still waiting from an earlier opening are kept in m_LevelUps.
    oldLevel = Level();
    worldEntity = WorldEntity::Current();
    if (worldEntity) progressUIBinds = worldEntity->Node().GetComponentsInChildren<ProgressUIBind>(Search::All);
    uIMainMapChild = AddChildEntity<UIMainMapChild>(BindComponent->WorldMapButton->Node());
    if (const Ref<DressRoomInfo> room = World().DressRoomInfo) {
        Register(*room->UnlockInfo->IsUnlock, [this](bool) { RefreshDressButton(); });
    }

    // These come before WatchPurchases: RefreshDressButton may hide the wardrobe button, which an
    // early dress then has to show again.
    RefreshLevel();
    RefreshDressButton();
    RefreshMapButton();
    RefreshCleanBot();
    RefreshSpecialOrder();
    RefreshStoreButtons();
    RefreshFocusGoal();
    RefreshBuffs();

    AddSpecialMission();
    AddRankChallenge();
    AddChallenge();
    AddDelivery();
    WatchPurchases();

    // The reference stays valid because a std::map does not move its elements. The release
    // suspends this very sequence, even if another world has become the current one by then.
    LevelUpSequence& levelUps = m_LevelUps[World().WorldID];
    levelUps.SetSuspended(false);
    Hold([&levelUps] { levelUps.SetSuspended(true); });
}

void UIMain::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    RefreshFocusGoal();
    RefreshSpecialOrder();
    RefreshCleanBot();
    RefreshBuffs();
    RefreshSaveNotice(realElapseSeconds);
    m_LevelUps[World().WorldID].Update(elapseSeconds, *BindComponent);
}

// Play goes on while the save can not be written, and the changes wait for the next write that works. The player is
// told at once, again now and then while it lasts, and when it is over.
void UIMain::RefreshSaveNotice(float realElapseSeconds) {
    const bool isFailing = SystemOf<Preferences>().IsFailing();
    m_SecondsToSaveNotice -= realElapseSeconds;
    // Returns while nothing has changed, or while a failure lasts and its wait is not over. With
    // saving broken from second 0, notices come at about 0, 30 and 60 seconds, and one more as
    // soon as the failure ends.
    if (isFailing == m_IsSaveFailing && (!isFailing || m_SecondsToSaveNotice > 0)) return;
    if (isFailing || m_IsSaveFailing) UIMessage::ShowLocalized(isFailing ? "SaveFailing" : "SaveWorksAgain");
    m_IsSaveFailing = isFailing;
    m_SecondsToSaveNotice = SecondsBetweenSaveNotices;
}

void UIMain::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    worldEntity = nullptr;
    progressUIBinds.clear();
}

ButtonRoutes UIMain::Buttons() {
    return {{"btn_FocusGoal", {this, &UIMain::FocusGoal}},
            {"btn_Specialorder", [] { OpenSpecialOrder(); }},
            {"btn_Map", [] { ProcedureWorldTransition::RequestMap(); }},
            {"btn_Unstuck", [this] { Lauch::Event->Fire(this, UnstuckEventArg::Create()); }},
            Opens("btn_level", "UILevelReward"),
            Opens("btn_ClearBot", "UICleanBot"),
            Opens("bn_shop", "UIStore"),
            Opens("btn_Dress", "UIDress"),
            Opens("btn_setting", "UISetting"),
            Opens("btn_RankChallenge", "UIRankChallenge"),
            Opens("btn_SpecialMission", "UISpecialMission"),
            Opens("btn_Challenge", "UIChallenge"),
            Opens("btn_Delivery", "UIDelivery"),
            Opens("btn_NoAds", "UINoAds")};
}

void UIMain::AddSpecialMission() {
    AddChildEntity<UIMainSpecialMission>(BindComponent->SpecialMissionButton->Node());
}

void UIMain::AddRankChallenge() {
    // The button is optional in UIMainBind, so a HUD without it gets no rank challenge entry.
    if (BindComponent->RankChallengeButton) AddChildEntity<UIMainRankChallenge>(*BindComponent->RankChallengeButton);
}

void UIMain::AddChallenge() {
    AddChildEntity<UIMainChallenge>(*BindComponent->ChallengeButton);
}

void UIMain::AddDelivery() {
    AddChildEntity<UIMainDelivery>(*BindComponent->DeliveryButton);
}

// Shows the wardrobe button once the early dress is owned, at once if it already is, and takes
// away the no-ads button once ads are removed. Neither callback undoes its change.
void UIMain::WatchPurchases() {
    const auto showWardrobe = [this](bool) { BindComponent->SkinButton->Node().SetActive(true); };
    for (const Ref<DressInfo>& dress : Lauch::Dress->DressInfoList) {
        if (dress->ConfigInfo->ID != EarlyDressID) continue;
        if (dress->IsOwner->Value()) {
            showWardrobe(true);
        } else {
            Register(*dress->IsOwner, showWardrobe);
        }
    }
    Register(*Lauch::Advertising->InterstitialAD->CanPassInfo, [this](bool areAdsRemoved) {
        if (areAdsRemoved) BindComponent->ObjBtnNoAds->SetActive(false);
    });
}

void UIMain::OnAddBuildExp() {
    RefreshLevel();
    RefreshStoreButtons();
    // One gain of experience can lift the player by several levels: from oldLevel 2 to level 4,
    // this adds popups for 3 and 4, if TopLevel is no lower. The increment before the call keeps a
    // level from being queued twice.
    while (oldLevel < std::min(Level(), TopLevel)) {
        m_LevelUps[World().WorldID].Add(++oldLevel);
        RefreshMapButton();
    }
}

void UIMain::FocusGoal() {
    if (!Lauch::Cinema->CanMove()) return;
    for (const Ref<ProgressUIBind>& pad : progressUIBinds) {
        if (IsOpenPad(pad)) Lauch::Cinema->AddObserveData(ObserveTimeData::Create(pad->Node(), SecondsAtEachPad));
    }
}

void UIMain::RefreshLevel() {
    const UIMainLevelBind& box = *BindComponent->UIMainLevelBind;
    const int level = Level();
    const int exp = World().LevelInfo->Exp->Value();
    const int needed = World().LevelInfo->UpgradeExp();
    const bool isAtTop = level >= TopLevel;
    box.lb_level->SetText(Format("LV.{0}", level));
    box.lb_exp->SetText(isAtTop ? "MAX" : Format("{0}/{1}", exp, needed));
    // Full at the top level and also when nothing is needed, which avoids a division by zero. The
    // casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
    box.Progress->FillAmount = isAtTop || needed == 0 ? 1 : static_cast<float>(exp) / static_cast<float>(needed);
    box.btn_Level->Interactable = level > 1;
    box.RedPoint->SetActive(level > 1 && World().LevelRewardManager->CheckHasNoGetReward());
}

// In the first world the button waits for the dress room to be unlocked; from world 2 on it is
// shown regardless.
void UIMain::RefreshDressButton() {
    const Ref<DressRoomInfo> room = World().DressRoomInfo;
    BindComponent->SkinButton->Node().SetActive(World().WorldID > 1 || (room && room->UnlockInfo->IsUnlock->Value()));
}

void UIMain::RefreshMapButton() {
    BindComponent->WorldMapButton->Node().SetActive(World().LevelInfo->CheckTypeIsOpen(LevelUnlockType::Map) ||
                                                    Lauch::World->MaxWorldID->Value() > 1);
}

void UIMain::RefreshStoreButtons() {
    const bool isStoreOpen = World().WorldID > 1 || Level() > 1;
    BindComponent->IAPStoreButton->Node().SetActive(isStoreOpen);
    BindComponent->ObjBtnNoAds->SetActive(isStoreOpen && !Lauch::Advertising->InterstitialAD->CanPassInfo->Value());
}

void UIMain::RefreshFocusGoal() {
    BindComponent->btn_FocusGoal->SetActive(Level() > 1 && std::ranges::any_of(progressUIBinds, IsOpenPad));
}

void UIMain::RefreshCleanBot() {
    const Ticks left = World().ClearBotManager->GetLeftTime();
    // Remaining time alone is not enough; the level must also have opened the cleaning bot.
    const bool isWorking = left > 0 && World().LevelInfo->CheckTypeIsOpen(LevelUnlockType::CleanBot);
    ShowCountdown(*BindComponent->UIMainCleanerBind, isWorking ? std::optional(left) : std::nullopt);
}

void UIMain::RefreshSpecialOrder() {
    const Ref<SpecialOrderData> order = World().SpecialOrderManager->SpecialOrderData;
    std::optional<Ticks> left;
    if (order && order->State->Value() == GameEventProgress::Start) {
        // A started order without a timer still shows its button, with a countdown of zero.
        left = order->TimeKeepData ? FromSeconds(order->TimeKeepData->LeftTime()) : 0;
    }
    ShowCountdown(*BindComponent->SpecialOrder, left);
}

void UIMain::RefreshBuffs() {
    const UIMainBind& bind = *BindComponent;
    if (ShowBuff(bind.PlayerMoveSpeed, BuffType::Speed)) {
        SceneNodeExtension::SetImage(*bind.PlayerMoveSpeed->imgSpeedType,
                                     Lauch::Buff->IsRideCar->Value() ? "SpeedBuff_PHC" : "SpeedBuff_PQJ");
    }
    ShowBuff(bind.PlayerCapacity, BuffType::Capacity);
    ShowBuff(bind.HireMoveSpeed, BuffType::HireSpeed);
    ShowBuff(bind.HireCapacity, BuffType::HireCapity);
    ShowBuff(bind.EatSpeed, BuffType::EatSpeedUp);
}

}  // namespace game
