/*
 * Shows the rows of the level pass and sets its gauge and scroll position from the world's current
 * level. OnInit hides the list's ChildNode once, while each opening hands the list its rows again
 * and resets the column headings. A saved flag tells the first opening from later ones, which
 * scroll down to the player's level.
 */
#include "ui/level/UILevelReward.h"

#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr char GuideKey[] = "UILevelReward_IsShowGetGuide";
constexpr float GaugeAtFirstLevel = 0.02f;

}  // namespace

void UILevelRewardTypeBind::Describe(Fields& fields) {
    fields.Required("isBuyTip", isBuyTip);
    fields.Required("BtnBuy", BtnBuy);
}

void UILevelRewardBind::Describe(Fields& fields) {
    fields.Required("ScrollList", ScrollList);
    fields.Required("LevelGauge", LevelGauge);
    fields.Required("Free", Free);
    fields.Required("Manager", Manager);
    fields.Required("Ceo", Ceo);
}

void UILevelReward::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    BindComponent->ScrollList->ChildNode->Node().SetActive(false);
}

void UILevelReward::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    ShowScrollView();
    ShowBuyInfo();
}

ButtonRoutes UILevelReward::Buttons() {
    return {{"btn_buy", [] { Log::Info("购买Mananager"); }}, {"btn_buy_CEO", [] { Log::Info("购买CEO"); }}};
}

void UILevelReward::ShowScrollView() {
    const WorldInfo& world = *Lauch::World->WorldInfo;
    const auto levelsGained = static_cast<float>(world.LevelInfo->Level->Value() - 1);
    // Copied, so that the extra row added below stays out of the manager's own list.
    std::vector<Ref<LevelRewardInfo>> rows = world.LevelRewardManager->LevelRewardInfoList;
    // Computed before the closing row is added, which must not count as a level. With 50 rewards
    // at level 6, the gauge stands at 0.02 + 5/50 = 0.12.
    BindComponent->LevelGauge->SetValue(GaugeAtFirstLevel + levelsGained / static_cast<float>(rows.size()));
    // A null record makes UILevelRewardChild show its Empty part at the end of the list.
    rows.emplace_back();

    LevelRewardScrollView& list = *BindComponent->ScrollList;
    list.SetData(rows);
    // The first time it stays at the top, where the guide points at the first reward.
    if (!saved::Read(GuideKey, false)) return saved::Write(GuideKey, true);
    // Keeps the list from scrolling past its end: content 1400 high in a view of 600 stops at 800,
    // even if five rows of 200 ask for 1000. Content shorter than the view gives 0.
    const float farthest = std::max(list.Content->Height() - list.View->Height(), 0.f);
    list.Content->SetAnchoredPosition({0, std::min(list.ChildNode->Height() * levelsGained, farthest)});
    list.RefershView();
}

void UILevelReward::ShowBuyInfo() {
    for (const auto& heading : {BindComponent->Free, BindComponent->Manager, BindComponent->Ceo}) {
        heading->isBuyTip->SetActive(true);
        heading->BtnBuy->SetActive(false);
    }
}

}  // namespace game
