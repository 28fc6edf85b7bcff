/*
 * Runs one row of the hiring list, from locked through hired to fully trained. The row holds only
 * a reference to its HireInfo: taps and finished ads change the hire, and the events and counter
 * changes that follow redraw the row. Refresh redoes stars, button order and prices, while
 * ShowUnlockInfo redoes the level, lock and price buttons alone.
 */
#include "ui/hr/UIHrChild.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/general/UIMessage.h"
#include "ui/guide/UIGuide.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"
#include "world/model/HireInfo.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr char GuideKey[] = "UIHrChild_IsShowGuide";
constexpr float GuideDelay = 0.1f;
constexpr int UnderLock = 1;
constexpr int OverLock = 2;

// For someone already hired an ad pays for an upgrade at once; before that, ads add up towards
// hiring. With a configured UnlockShowAdCount of 3, the first two ads only raise the counter and
// the third also calls UnlockHire.
void GrantAd(HireInfo& hire) {
    if (hire.UnlockData->IsUnlocked()) return hire.UpgradeHire(true);
    hire.UnlockShowAdCount->SetValue(hire.UnlockShowAdCount->Value() + 1);
    if (hire.UnlockShowAdCount->Value() >= hire.ConfigInfo->UnlockShowAdCount) hire.UnlockHire(true);
}

}  // namespace

void UIHrStartBind::Describe(Fields& fields) {
    fields.Required("Active", Active);
    fields.Required("nd_Ready", nd_Ready);
}

void UIHrAblityBind::Describe(Fields& fields) {
    fields.Optional("lb_AblityBind", lb_AblityBind);
    fields.Optional("AblityParent", AblityParent);
}

void UIHrChildBind::Describe(Fields& fields) {
    fields.Required("ImgThumb", ImgThumb);
    fields.Required("Level", Level);
    fields.Required("Name", Name);
    fields.Required("UpgradeCost", UpgradeCost);
    fields.Required("UpgradeAD", UpgradeAD);
    fields.Required("UpgradeDiamond", UpgradeDiamond);
    fields.Required("Lock", Lock);
    fields.Required("Speed", Speed);
    fields.Required("Capacity", Capacity);
    fields.Required("Income", Income);
    fields.Required("ManagerMark", ManagerMark);
    fields.Required("Buttons", Buttons);
    fields.Required("Level_up", Level_up);
    fields.Required("NextArrow", NextArrow);
}

void UIHrChild::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    model = &Data->Data.Get<HireInfo>();
    Subscribe<UnlockHireEventArg>([this](const UnlockHireEventArg& e) {
        // Hiring someone else can make this employee the next in turn, so the button order and
        // price are checked again, without the sound or the stars.
        if (e.HireInfo != model) {
            CheckBtnCanShow();
            return ShowUnlockInfo();
        }
        Lauch::PlayEffect(ConstClassValue::BuildUnlockSound);
        Refresh();
    });
    Subscribe<UpgradeHireEventArg>([this](const UpgradeHireEventArg& e) {
        if (e.HireInfo != model) return;
        BindComponent->Level_up->Play();
        Lauch::PlayEffect(ConstClassValue::BuildUpgradeSound);
        Refresh();
    });
    Register(*model->UnlockShowAdCount, [this](int) { ShowUnlockInfo(); });
    // Money spent on another row, or earned while the form is open, changes which prices can be paid: a price that
    // still looked payable would seem not to answer.
    Subscribe<ShowGoodsChangeEventArgs>([this](const ShowGoodsChangeEventArgs& e) {
        if (e.Type == GoodType::Gold || e.Type == GoodType::Diamond) ShowUnlockInfo();
    });
    ShowHireInfo();
    Refresh();
    if (model->ConfigInfo->ID == 1) Tween::After(*this, GuideDelay, {this, &UIHrChild::ShowGuide});
}

ButtonRoutes UIHrChild::Buttons() {
    return {{"UpgradeCost", {this, &UIHrChild::Pay}},
            {"UpgradeDiamond", {this, &UIHrChild::Pay}},
            {"UpgradeAD", {this, &UIHrChild::WatchForProgress}},
            {"Lock", {this, &UIHrChild::SayWhoComesFirst}}};
}

void UIHrChild::SayWhoComesFirst() {
    // Once the turn has come there is nobody to name. Otherwise employee 3, for example, looks up
    // HireName_2 and puts that name into the message.
    if (model->CanShowUnlock()) return;
    const LocalizationComponent& texts = *Lauch::Localization;
    const std::string previous = texts.GetString(Format("HireName_{0}", model->ConfigInfo->ID - 1));
    Lauch::UI->OpenUIForm<UIMessage>(texts.GetString("Hire_AfterPrevious", previous));
}

void UIHrChild::Pay() {
    model->UnlockData->IsUnlocked() ? model->UpgradeHire(false) : model->UnlockHire(false);
}

void UIHrChild::WatchForProgress() {
    // The callback holds the hire and not the row, so the reward does not depend on this row still
    // being shown when the ad ends.
    WatchAd("UIHRChild", [hire = model] { GrantAd(*hire); });
}

void UIHrChild::ShowHireInfo() {
    const UIHrChildBind& bind = *BindComponent;
    const int id = model->ConfigInfo->ID;
    bind.NextArrow->SetActive(model != Lauch::World->WorldInfo->HRRoomInfo->HireInfoList.back());
    bind.Name->SetText(Lauch::Localization->GetString(Format("HireName_{0}", id)));
    SceneNodeExtension::SetImage(*bind.ImgThumb, ConstClassValue::GetHireImage(id));
    bind.ManagerMark->SetActive(false);
}

void UIHrChild::Refresh() {
    ShowAbilityInfo(*model->SpeedMoveLevelData, *BindComponent->Speed);
    ShowAbilityInfo(*model->CapacityLevelData, *BindComponent->Capacity);
    ShowAbilityInfo(*model->InComeLevelData, *BindComponent->Income);
    CheckBtnCanShow();
    ShowUnlockInfo();
}

void UIHrChild::ShowAbilityInfo(const GrowUpdata& track, const UIHrAblityBind& line) {
    // Tracks are compared by address, so NextTrack has to return one of the hire's own tracks and
    // not a copy. Only that line gets a ready star, and only after hiring.
    const bool isNext = model->UnlockData->IsUnlocked() && &track == &model->NextTrack();
    int index = 0;
    for (const Ref<UIHrStartBind>& star : line.Node().GetComponentsInChildren<UIHrStartBind>(Search::All)) {
        // With a maximum of 5 and a level of 2, stars 0 to 4 are visible, 0 and 1 are filled and 2
        // is marked ready. On a full track the ready index equals the maximum, and that star is
        // hidden anyway.
        star->Node().SetActive(index < track.MaxLevel());
        star->Active->SetActive(index < track.Level());
        star->nd_Ready->SetActive(isNext && index == track.Level());
        ++index;
    }
}

void UIHrChild::ShowUnlockInfo() {
    const UIHrChildBind& bind = *BindComponent;
    const UnlockDataWithGood& unlock = *model->UnlockData;
    bind.Level->Node().SetActive(unlock.IsUnlocked());
    bind.Lock->SetActive(!unlock.IsUnlocked());
    if (!unlock.IsUnlocked()) {
        // Under the lock, a price that looks payable would seem not to answer.
        return CheckBtnInfo(unlock.GetUnlockCost(), unlock.EnoughCount() && model->CanShowUnlock(),
                            model->UnlockShowAdCount->Value(), model->ConfigInfo->UnlockShowAdCount);
    }

    bind.Level->SetText(Lauch::Localization->GetString("Level", model->GetAllLevel()));
    const GrowUpdataWithGood& track = model->NextTrack();
    // A training step takes a single ad, hence 0 of 1, which CheckBtnInfo labels ADFree. A next
    // track that is already full leads to the Max state below, which sets all three buttons itself
    // because it bypasses CheckBtnInfo.
    if (!track.IsMaxLevel()) return CheckBtnInfo(track.GetLevelUpCost(), track.CheckCanLevelUp(), 0, 1);
    bind.UpgradeDiamond->Node().SetActive(false);
    bind.UpgradeAD->Node().SetActive(false);
    bind.UpgradeCost->Node().SetActive(true);
    bind.UpgradeCost->ShowImageType(ImageType::None);
    bind.UpgradeCost->SetBtnState(BtnState::Max);
    bind.UpgradeCost->SetMessage(Lauch::Localization->GetString("MaxLevel"));
}

// Picks the buttons by currency. Gold shows UpgradeCost and diamonds UpgradeDiamond, either with
// the ad button beside it; a gold cost of zero drops the ad, and None hides all three. Any other
// currency returns early and leaves the buttons as they were.
void UIHrChild::CheckBtnInfo(const GoodStruct& cost, bool isAffordable, int adsWatched, int adsNeeded) {
    const UIHrChildBind& bind = *BindComponent;
    const LocalizationComponent& texts = *Lauch::Localization;
    const bool isGold = cost.Type == GoodType::Gold;
    const bool isDiamonds = cost.Type == GoodType::Diamond;
    const bool isFree = isGold && cost.Count == 0;
    if (!isGold && !isDiamonds && cost.Type != GoodType::None) return;

    bind.UpgradeCost->Node().SetActive(isGold);
    bind.UpgradeDiamond->Node().SetActive(isDiamonds);
    bind.UpgradeAD->Node().SetActive((isGold || isDiamonds) && !isFree);
    // Progress is written out only when the number needed is not one: one ad watched of three
    // reads 1/3.
    bind.UpgradeAD->SetMessage(adsNeeded == 1 ? texts.GetString("ADFree") : Format("{0}/{1}", adsWatched, adsNeeded));
    BtnTakeTextComponent& pay = isGold ? *bind.UpgradeCost : *bind.UpgradeDiamond;
    pay.SetBtnState(isAffordable ? BtnState::Init : BtnState::NoEnough);
    pay.ShowImageType(isFree ? ImageType::None : isGold ? ImageType::Gold : ImageType::Diamond);
    pay.SetMessage(isFree ? texts.GetString("CostZero") : BigNumber(cost.Count).ToString());
}

void UIHrChild::CheckBtnCanShow() {
    // Lock stays active until hiring, even for the employee whose turn has come, so the buttons
    // must move above it before the price can be tapped.
    BindComponent->Buttons->SetSiblingIndex(model->UnlockData->IsUnlocked() || model->CanShowUnlock() ? OverLock
                                                                                                      : UnderLock);
}

void UIHrChild::ShowGuide() {
    // The row may have been hidden during the short delay, hence the hierarchy check. The key is
    // written only in the callback, so until that has run the guide is offered again whenever the
    // first employee's row is shown.
    if (saved::Read(GuideKey, false) || !Node().IsActiveInHierarchy()) return;
    UIGuide::PointAt(BindComponent->UpgradeCost->btn->Transform(), [hire = model] {
        saved::Write(GuideKey, true);
        hire->UnlockHire(false);
    });
}

}  // namespace game
