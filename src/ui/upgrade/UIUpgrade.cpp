/*
 * Shows one row for each upgrade track and raises its level for gold or for an ad. A row and its
 * track are tied only by their index: OnInit collects the rows, and TrackOf maps the same index to
 * a track. OnClick works out the index from the pressed button and hands both to LevelUp, which
 * redraws the row. A change in gold redraws all rows, since it can alter what is affordable on
 * each of them.
 */
#include "ui/upgrade/UIUpgrade.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIForm.h"
#include "ui/guide/UIGuide.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"
#include "world/model/HireInfo.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr char GuideKey[] = "UIUpgrade_IsShowGuide";
constexpr float GuideDelay = 0.1f;
constexpr size_t CapacityRow = 1;
constexpr Color NormalColor{0xBC / 255.f, 0xB7 / 255.f, 0xA8 / 255.f};
constexpr Color LevelColor{0x75 / 255.f, 0xD4 / 255.f, 0x07 / 255.f};

Ref<GrowUpdataWithGood> TrackOf(size_t row) {
    const UpgradeOfficeInfo& office = *Lauch::World->WorldInfo->UpgradeOfficeInfo;
    // This order must match that of the rows in the scene, and CapacityRow must stay the index of
    // Level_Capacity. An index of 3 or more throws.
    return std::array{office.Level_MoveSpeed, office.Level_Capacity, office.Level_IncomeInfo}.at(row);
}

}  // namespace

void UIUpgradeChildBind::Describe(Fields& fields) {
    fields.Required("LevelPoint", LevelPoint);
    fields.Required("CurrencyButtonView", CurrencyButtonView);
    fields.Required("ADButton", ADButton);
    fields.Required("Button1", Button1);
    fields.Required("LevelUpEffect", LevelUpEffect);
}

void UIUpgrade::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    upgradeChilds = Node().GetComponentsInChildren<UIUpgradeChildBind>(Search::All);
}

void UIUpgrade::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    HoldGuidePause();
    ShowAll();
    // A level bought on one row leaves less for the others, which must not still look payable.
    Subscribe<ShowGoodsChangeEventArgs>([this](const ShowGoodsChangeEventArgs& e) {
        if (e.Type == GoodType::Gold) ShowAll();
    });
    // The guide is for a player in world 1 who has not raised the capacity yet.
    if (Lauch::World->CurrentWorldID->Value() == 1 && TrackOf(CapacityRow)->Level() == 0) {
        Tween::After(*this, GuideDelay, {this, &UIUpgrade::ShowGuide});
    }
}

void UIUpgrade::ShowAll() {
    for (size_t i = 0; i < upgradeChilds.size(); ++i) ShowUpgradeInfo(*upgradeChilds[i], *TrackOf(i));
}

void UIUpgrade::OnClick(const std::string& name, Button& btnNode) {
    // The rows use the same button names, so a name tells the kind of payment but not the row.
    // Other names go to the base class.
    if (name != "Button1" && name != "ADButton") return UIFormLogicBindBehaviour::OnClick(name, btnNode);
    const Ref<UIUpgradeChildBind> row = btnNode.Node().GetComponentInParent<UIUpgradeChildBind>();
    const size_t index = std::find(upgradeChilds.begin(), upgradeChilds.end(), row) - upgradeChilds.begin();
    if (name == "Button1") return LevelUp(*row, *TrackOf(index), false);
    // The track is fetched before the ad starts, so the level goes to the one whose button was
    // pressed. If the row is gone by the end, or its index now leads to another track, the level
    // is still given but nothing is drawn.
    WatchAd("UIUpgrade", [row, index, track = TrackOf(index)] {
        row&& track == TrackOf(index) ? LevelUp(*row, *track, true) : track->UpLevel(1);
    });
}

void UIUpgrade::LevelUp(UIUpgradeChildBind& childBind, GrowUpdataWithGood& growUpdataWithGood, bool passGold) {
    const int before = growUpdataWithGood.Level();
    passGold ? growUpdataWithGood.UpLevel(1) : growUpdataWithGood.UpLevel();
    // An attempt may leave the level as it was, so the effect plays only if the number has really
    // risen.
    if (growUpdataWithGood.Level() > before) childBind.LevelUpEffect->Play();
    ShowUpgradeInfo(childBind, growUpdataWithGood);
}

void UIUpgrade::ShowUpgradeInfo(UIUpgradeChildBind& childBind, const GrowUpdataWithGood& growUpdataWithGood) {
    const GrowUpdataWithGood& track = growUpdataWithGood;
    for (int i = 0; i < childBind.LevelPoint->ChildCount(); ++i) {
        // At level 3 the children 0, 1 and 2 are lit. A level above the number of dots simply
        // lights them all.
        childBind.LevelPoint->Child(i).GetComponent<Image>()->Color = i < track.Level() ? LevelColor : NormalColor;
    }
    childBind.CurrencyButtonView->Node().SetActive(false);
    // A level that costs nothing says so, as a hire that costs nothing does, and needs no ad.
    const bool isFree = !track.IsMaxLevel() && track.GetLevelUpCost().Count == 0;
    childBind.ADButton->Node().SetActive(!track.IsMaxLevel() && !isFree);
    BtnTakeTextComponent& pay = *childBind.Button1;
    pay.ShowImageType(track.IsMaxLevel() || isFree ? ImageType::None : ImageType::Gold);
    if (track.IsMaxLevel()) {
        pay.SetBtnState(BtnState::Max);
        pay.SetMessage(Lauch::Localization->GetString("MaxLevel"));
    } else {
        // BtnTakeTextComponent is interactable in the Init state alone, so this choice also
        // decides whether the button looks available.
        pay.SetBtnState(track.CheckCanLevelUp() ? BtnState::Init : BtnState::NoEnough);
        pay.SetMessage(isFree ? Lauch::Localization->GetString("CostZero")
                              : BigNumber(track.GetLevelUpCost().Count).ToString());
    }
}

void UIUpgrade::ShowGuide() {
    // This runs after a delay, during which the form may have been closed, so that is tested here
    // and not in OnOpen.
    if (saved::Read(GuideKey, false) || !UIForm()->IsOpen()) return;
    const Ref<UIUpgradeChildBind> row = upgradeChilds.at(CapacityRow);
    UIGuide::PointAt(row->Button1->btn->Transform(), [row, track = TrackOf(CapacityRow)] {
        // The key is saved only when the guided step is carried out, so a guide that was merely
        // shown can appear again. The level that follows is paid for in gold.
        saved::Write(GuideKey, true);
        LevelUp(*row, *track, false);
    });
}

}  // namespace game
