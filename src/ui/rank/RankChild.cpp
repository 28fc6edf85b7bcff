/*
 * Turns ranked participants into rows, and finds their slots or scrolls to them. A row's rank is
 * its index in the list plus one, so the list has to be sorted before it is handed over. RankChild
 * draws the whole row when it is shown and afterwards refreshes just the score. The position
 * methods of RankScrollView build on one another, from content space through world space to the
 * screen.
 */
#include "ui/rank/RankChild.h"

#include "base/Random.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Camera.h"
#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "monetization/InitializeGamingServices.h"
#include "progression/dress/DataDress.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"

namespace game {
namespace {

constexpr int RivalAvatars = 25;

void ShowUnit(SceneObject& unit, const GoodStruct& goods) {
    unit.SetActive(true);
    if (const Ref<Image> icon = unit.GetComponentInChildren<Image>(Search::All)) {
        icon->Node().SetActive(true);
        // Other goods keep the icon that the unit already has; only their amount is set.
        if (goods.Type == GoodType::Gold || goods.Type == GoodType::Diamond || goods.Type == GoodType::DressCoin) {
            SceneNodeExtension::SetImage(*icon, Format("LevelReward_{0}1", goods.Type));
        }
    }
    if (const Ref<CustomLabel> count = unit.GetComponentInChildren<CustomLabel>(Search::All)) {
        count->SetText(BigNumber(goods.Count).ToString());
    }
}

int AvatarOf(const PlayerRankInfo& participant) {
    // A rival's avatar is drawn anew at each call, so the same rival may look different when his
    // row is shown again.
    return participant.IsClient ? Lauch::Dress->UseDressDict.at(DressType::Character)->Value()
                                : Random::Range(1, RivalAvatars + 1);
}

}  // namespace

void UIChallengeRewardUnitBind::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Required("lb_Count", lb_Count);
}

void ShowRewardUnits(SceneObject& root, const SceneObject& unitTemplate, int rewardID) {
    // Existing children are reused. With two children and three goods, the first two are refilled
    // and a copy is added for the third, and the next call finds three. A reward ID of 0 or less
    // leaves them all hidden.
    for (int i = root.ChildCount() - 1; i >= 0; --i) root.Child(i).SetActive(false);
    if (rewardID <= 0) return;

    std::vector<GoodStruct> goods;
    InitializeGamingServices::GetGoodStructsInRewardConfig(rewardID, &goods);
    for (int i = 0; i < std::ssize(goods); ++i) {
        ShowUnit(i < root.ChildCount() ? root.Child(i) : Instantiate(unitTemplate, &root), goods[i]);
    }
}

void RankChildBind::Show(const PlayerRankInfo& participant, int rank) {
    RefreshRankBg(participant.IsClient);
    ShowRankInfo(rank);
    if (DressIcon) {
        SceneNodeExtension::SetImage(*DressIcon,
                                     ConstClassValue::GetDressImage(AvatarOf(participant), DressType::Character));
    }
    if (lb_Rank) lb_Rank->SetText(rank > 0 ? ToText(rank) : "--");
    if (lb_Name) lb_Name->SetText(participant.PlayerName);
    ShowScore(participant);
    if (MeTag) MeTag->SetActive(participant.IsClient);
    RefreshReward(rank);
}

void RankChildBind::ShowScore(const PlayerRankInfo& participant) {
    if (lb_Score) lb_Score->SetText(ToText(participant.RankIntegralInfo->Value()));
}

void RankChildBind::ShowRankInfo(int rank) {
    const int count = static_cast<int>(RankLabels.size());
    // With four badges, rank 2 lights index 1 and rank 9 index 3. Without badges the loop never
    // runs, which matters because clamp must not get an upper bound below its lower one.
    for (int i = 0; i < count; ++i) RankLabels[i]->SetActive(i == std::clamp(rank - 1, 0, count - 1));
}

void RankChildBind::RefreshReward(int rank) {
    if (rank <= 0 || !RewardRoot || !RewardUnitTemplate) return;
    const auto places = Lauch::DataTable->GetDataTable<RankChallengeConfigInfo>();
    // Ranks past the end of the table take its last row: with 10 rows, rank 14 reads row 10. This
    // relies on row IDs that run from 1 without gaps. A missing row counts as reward 0, which
    // hides the units.
    const Ref<RankChallengeConfigInfo> place = places ? places->GetDataRow(std::min(rank, places->Count())) : nullptr;
    ShowRewardUnits(*RewardRoot, *RewardUnitTemplate, place ? place->RewardID : 0);
}

void RankChildBind::Describe(Fields& fields) {
    fields.Optional("lb_Rank", lb_Rank);
    fields.Optional("lb_Name", lb_Name);
    fields.Optional("lb_Score", lb_Score);
    fields.Optional("DressIcon", DressIcon);
    fields.Optional("MeTag", MeTag);
    fields.Optional("RewardRoot", RewardRoot);
    fields.Optional("RewardUnitTemplate", RewardUnitTemplate);
    fields.Required("RankLabels", RankLabels);
    fields.Required("bgPlayer", bgPlayer);
    fields.Required("bgBot", bgBot);
    fields.Required("imgRankBg", imgRankBg);
}

void RankChild::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    playerRankInfo = &Data->Data.Get<PlayerRankInfo>();
    BindComponent->Show(*playerRankInfo, Data->Index + 1);
}

void RankChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ScrollNodeEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Only the score is polled. The rank and its badge stay as drawn until the row is shown again.
    if (playerRankInfo) BindComponent->ShowScore(*playerRankInfo);
}

int RankScrollView::IndexOf(const PlayerRankInfo& playerRankInfo) const {
    for (int i = 0; i < Count(); ++i) {
        // The search goes by the participant's address, not the name, so a copy with the same
        // values is no substitute for the listed object.
        if (scrollGrideEntities[i]->UseData == UserData(&playerRankInfo)) return i;
    }
    throw Error(Format("'{0}' is not on the leaderboard.", playerRankInfo.PlayerName));
}

ViewHolderData& RankScrollView::GetViewHolderData(const PlayerRankInfo& playerRankInfo) const {
    return *viewHolderDatas.at(IndexOf(playerRankInfo));
}

IScrollGridEntityInterface& RankScrollView::GetEntityData(const PlayerRankInfo& playerRankInfo) const {
    return *scrollGrideEntities.at(IndexOf(playerRankInfo));
}

Vec3 RankScrollView::GetLocalPosition(const PlayerRankInfo& playerRankInfo) const {
    return {GetViewHolderData(playerRankInfo).LocalPos, 0};
}

Vec3 RankScrollView::GetWorldPosition(const PlayerRankInfo& playerRankInfo) const {
    return Content->Node().LocalToWorld(GetLocalPosition(playerRankInfo));
}

Vec3 RankScrollView::GetScreenPoint(const PlayerRankInfo& playerRankInfo) const {
    return {Vec2(UIComponent::UICamera->WorldToScreenPoint(GetWorldPosition(playerRankInfo))), 0};
}

void RankScrollView::ScrollTo(int index, float time) {
    const float viewHeight = View->Height();
    const float hidden = Content->SizeDelta().y - viewHeight;
    // The scroll position is 1 at the top and 0 at the bottom, and slots lie at negative y. With
    // content of 1000 and a view of 400, 600 is hidden; a slot at -500 gives 1 + (-500 + 200) /
    // 600 = 0.5, which puts its edge in mid-view. A slot at 0 gives 1.33, cut to 1. If everything
    // fits, the target is the top, and nothing is divided by zero.
    const float target = hidden > 0 ? std::clamp(1 + (GetLocalPos(index).y + viewHeight / 2) / hidden, 0.f, 1.f) : 1;
    const auto scroll = [this](float position) { ScrollRect->SetVerticalNormalizedPosition(position); };
    if (time <= 0) return scroll(target);
    Tween::Float(*this, ScrollRect->VerticalNormalizedPosition(), target, time, scroll);
}

}  // namespace game
