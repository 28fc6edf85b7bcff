/*
 * Shows the free rewards as a row of cells, with a countdown to the next claim. The saved claims
 * and the time of the last one live in the world's TimeFreeInfo, and the panel keeps just the
 * index and the seconds that it last drew. OnUpdate compares these with fresh values each frame
 * and redraws on a difference. Both ways to claim end in Grant, which pays the reward out once.
 */
#include "ui/store/UIStore_TimeFree.h"

#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/InitializeGamingServices.h"
#include "progression/store/TimeFreeInfo.h"
#include "tarnik/utility/BigNumber.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"

namespace game {

namespace {

constexpr int FlyingIcons = 10;

TimeFreeInfo& FreeRewards() {
    return *Lauch::World->TimeFreeInfo;
}

// The index of the first that is unclaimed; their number if there is none.
size_t NextReward() {
    const auto& rewards = FreeRewards().TimeFreeRewardInfoList;
    // When all are claimed the result equals the size of the list, an index that matches no cell
    // in RefreshInfo.
    return std::ranges::find_if(rewards, [](const auto& reward) { return !reward->IsGet->Value(); }) - rewards.begin();
}

// Rounded up, so that it is 0 exactly when the cooldown is over. Never more than a cooldown: the wait is worked out
// from the saved time of the last claim, which lies ahead after the clock was set back.
int64_t SecondsLeft() {
    const auto cooldown = static_cast<int64_t>(std::ceil(Lauch::App->StoreTimeFreeRewardTime));
    // One tick left gives 1 second and no ticks give 0. A time already past comes out at or below
    // 0 and is clamped to 0.
    return std::clamp<int64_t>((FreeRewards().GetNextGetRewardTime() + TicksPerSecond - 1) / TicksPerSecond, 0,
                               cooldown);
}

std::string CountdownText(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    // The arguments are numbered, so the short form can leave out the hours. 3725 seconds give
    // 01:02:05, and 65 give 01:05.
    return Format(hours > 0 ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", hours, seconds / 60 % 60, seconds % 60);
}

void Grant(TimeFreeRewardInfo& reward, const Vec3& screenPoint) {
    // An ad ends some time after its button was pressed, and the reward may have been claimed
    // meanwhile. Testing here, at the moment of payment, keeps it from being paid twice.
    if (reward.IsGet->Value()) return;
    FreeRewards().GetReward(reward);
    const GoodStruct goods = InitializeGamingServices::GetFirstGoodStruct(reward.RewardID);
    Lauch::PlayerData->AddGoodCount(goods);
    Lauch::ShowGoldAction(goods.Type, screenPoint, FlyingIcons);
}

}  // namespace

void UIStoreTimeFreeRewardBind::Describe(Fields& fields) {
    fields.Required("IMG_icon", IMG_icon);
    fields.Required("TXT_Amount", TXT_Amount);
    fields.Required("GO_GetImg", GO_GetImg);
    fields.Required("BTN_TryGet", BTN_TryGet);
}

void UIStore_TimeFreeBind::Describe(Fields& fields) {
    fields.Required("CLS_LeftTime", CLS_LeftTime);
    fields.Required("GO_AllDone", GO_AllDone);
    fields.Required("TXT_LeftTime", TXT_LeftTime);
    fields.Required("BTN_TryGetWithAd", BTN_TryGetWithAd);
}

void UIStore_TimeFree::OnInit(const UserData& userData) {
    ScrollNodeEntity::OnInit(userData);
    // Cells and rewards are paired by index alone, so the order of the cells in the scene decides
    // which reward each one shows.
    uIStoreTimeFreeRewardBinds = Node().GetComponentsInChildren<UIStoreTimeFreeRewardBind>();
}

void UIStore_TimeFree::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    RefreshInfo();
}

void UIStore_TimeFree::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ScrollNodeEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    // During a countdown this redraws about once a second, not every frame. It also picks up a
    // claim made through an ad, whose callback does not touch the panel.
    if (m_NextReward != NextReward() || m_SecondsLeft != SecondsLeft()) RefreshInfo();
}

ButtonRoutes UIStore_TimeFree::Buttons() {
    return {{"BTN_TryGet", {this, &UIStore_TimeFree::Claim}},
            {"BTN_TryGetWithAd", {this, &UIStore_TimeFree::ClaimForAd}}};
}

void UIStore_TimeFree::RefreshInfo() {
    // Both values are taken before anything is drawn, because the countdown and the buttons of the
    // cells below depend on them.
    m_NextReward = NextReward();
    m_SecondsLeft = SecondsLeft();
    const bool isAllDone = FreeRewards().IsGetAllReward();
    BindComponent->GO_AllDone->SetActive(isAllDone);
    BindComponent->BTN_TryGetWithAd->SetActive(!isAllDone);
    BindComponent->CLS_LeftTime->SetActive(!isAllDone && m_SecondsLeft > 0);
    BindComponent->TXT_LeftTime->SetText(CountdownText(m_SecondsLeft));

    const auto& rewards = FreeRewards().TimeFreeRewardInfoList;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A reward without a cell makes at() throw, so the scene needs at least as many cells as
        // there are rewards.
        const UIStoreTimeFreeRewardBind& cell = *uIStoreTimeFreeRewardBinds.at(i);
        cell.TXT_Amount->SetText(
            BigNumber(InitializeGamingServices::GetFirstRewardCount(rewards[i]->RewardID)).ToString());
        cell.GO_GetImg->SetActive(rewards[i]->IsGet->Value());
        cell.BTN_TryGet->SetActive(i == m_NextReward && m_SecondsLeft == 0);
    }
}

// Only the next reward ever shows its button.
void UIStore_TimeFree::Claim() {
    // The reward and the starting point of the icons both come from m_NextReward, so they must be
    // read before RefreshInfo moves it on.
    Grant(*FreeRewards().TimeFreeRewardInfoList.at(m_NextReward), IconPoint(m_NextReward));
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    RefreshInfo();
}

void UIStore_TimeFree::ClaimForAd() {
    const Ref<TimeFreeRewardInfo> reward = FreeRewards().TimeFreeRewardInfoList.at(m_NextReward);
    // The callback holds the reward and a point worked out now, but not the panel, so it does not
    // depend on the row still being there when the ad ends. The cooldown is not consulted on this
    // path.
    WatchAd("UIStore_TimeFree", [reward, from = IconPoint(m_NextReward)] { Grant(*reward, from); });
}

Vec3 UIStore_TimeFree::IconPoint(size_t index) const {
    return ScreenPointOf(uIStoreTimeFreeRewardBinds.at(index)->IMG_icon->Node());
}

}  // namespace game
