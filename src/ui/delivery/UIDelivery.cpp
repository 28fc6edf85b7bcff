/*
 * Shows the round's rewards along a winding track and moves the courier on by ad. OnInit turns the
 * scene's rows into one path with a stop for each row, so it has to run before the courier is
 * placed. OnOpen fetches the round and sets him down at the current stop. ClaimNext takes a reward
 * after the ad, and RefreshAll then compares the old stop with the new one to choose the stretch
 * of path he travels.
 */
#include "ui/delivery/UIDelivery.h"

#include "engine/animation/Tween.h"
#include "game/common/config/RewardTables.h"
#include "game/shell/Lauch.h"
#include "monetization/InitializeGamingServices.h"
#include "progression/delivery/DeliveryManager.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/rewards/Offers.h"
#include "ui/rewards/UIGetReward.h"
#include "ui/widgets/TimeLeft.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

constexpr float TravelSeconds = 1;

std::string AmountText(int rewardID) {
    const RewardType type = InitializeGamingServices::GetFirstRewardType(rewardID);
    const double count = InitializeGamingServices::GetFirstRewardCount(rewardID);
    // These two rewards are counted in seconds and shown in minutes: 90 gives 1.5 and the
    // localized unit.
    if (type != RewardType::HireSpeed && type != RewardType::EatSpeedUp) return BigNumber(count).ToString();
    return Format("{0}{1}", count / 60, Lauch::Localization->GetString("Min"));
}

}  // namespace

void UIDelivery::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    itemViews = Node().GetComponentsInChildren<UIDeliveryRewardItemBind>();

    const SceneObject& track = *BindComponent->takeout->Node().Parent();
    std::vector<Vec3> arc;
    const auto append = [&] {
        // The arcs come in world space, but the courier is placed by local position, so each point
        // is converted to his parent's space.
        for (const Vec3& point : arc) allPah.push_back(track.WorldToLocal(point));
    };
    // Rows are held from the top and the first reward is at the bottom, so the path is built
    // backwards.
    for (auto row = itemViews.rbegin(); row != itemViews.rend(); ++row) {
        (*row)->GetMoveMidPath(arc);
        append();
        // A stop is the last point of its row's first arc. With ten points to an arc, the stops
        // lie at 9, 29, 49 and so on.
        arrivePosList.push_back(static_cast<int>(allPah.size()) - 1);
        (*row)->GetMoveEndPath(arc);
        append();
    }
}

void UIDelivery::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    const Ref<DeliveryManager> manager = Lauch::World->DeliveryManager;
    deliveryAllInfo = manager ? manager->DeliveryAllInfo : nullptr;
    if (!deliveryAllInfo || deliveryAllInfo->DeliveryInfos.empty()) {
        Log::Warning("UIDelivery open failed: DeliveryManager or DeliveryInfos is null.");
        return CloseForm();
    }
    if (BindComponent->RewardItemTemplate) BindComponent->RewardItemTemplate->Node().SetActive(false);
    // On opening, the courier is put straight at his stop, without travelling.
    RefreshAll(false);
    RefreshLeftTime();
}

void UIDelivery::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    RefreshLeftTime();
}

ButtonRoutes UIDelivery::Buttons() {
    return {{"btn_GetOnce", {this, &UIDelivery::ClaimNext}}, {"btn_GetAll", [] {}}};
}

void UIDelivery::ClaimNext() {
    // Asked before the ad, so that the player doesn't watch one for nothing.
    if (!deliveryAllInfo->CheckHasReward()) return;
    const auto grant = [round = deliveryAllInfo] {
        // Captures the round rather than the form, so the reward is still given if the form has
        // closed. A negative ID means that there was none to give.
        const int rewardID = round ? round->GetOnceReward() : -1;
        if (rewardID < 0) return;
        // The form may have closed during the ad.
        if (const Ref<UIDelivery> form = Lauch::UI->GetUIForm<UIDelivery>()) {
            FlyCurrency(InitializeGamingServices::GetFirstGoodStruct(rewardID).Type, form->Node());
            form->RefreshAll(true);
        }
        UIGetReward::Open(rewardID);
    };
    WatchAd("DeliveryOnce", grant);
}

void UIDelivery::RefreshLeftTime() {
    if (deliveryAllInfo) BindComponent->lb_leftTime->SetText(TimeLeftText(*deliveryAllInfo));
}

void UIDelivery::RefreshAll(bool isShowAction) {
    BuildOrUpdateList();
    RefreshButtonsState();
    // Stores the new stop and yields the old one, which is where the journey starts.
    const int from = std::exchange(currentMoveIndex, deliveryAllInfo->GetCurrentRewardIndex());
    // An index lower than before can't be travelled forwards, so the courier is simply placed.
    if (!isShowAction || currentMoveIndex < from) return SetTakeoutPosition(currentMoveIndex);
    if (currentMoveIndex == from) return;

    const int first = from < 0 ? 0 : arrivePosList.at(from);
    const int last = arrivePosList.at(currentMoveIndex);
    SceneObject& courier = BindComponent->takeout->Node();
    Tween::KillAll(courier);
    // Both ends belong to the stretch, hence the + 1: from the stop at 9 to the one at 29 makes 21
    // points.
    Tween::LocalPath(courier, std::span(allPah).subspan(first, last - first + 1), TravelSeconds).OwnedBy(*this);
}

void UIDelivery::SetTakeoutPosition(int index) {
    RectTransform& courier = *BindComponent->takeout;
    // Before the first stop there is no path point to use, so he waits at the bind's own anchored
    // position.
    if (index < 0) return courier.SetAnchoredPosition(BindComponent->LocalTakeoutPosition);
    courier.Node().SetLocalPosition(allPah.at(arrivePosList.at(index)));
}

void UIDelivery::BuildOrUpdateList() {
    const UIDeliveryBind& bind = *BindComponent;
    if (!bind.RewardListRoot || !bind.RewardItemTemplate) return;

    const auto& rewards = deliveryAllInfo->DeliveryInfos;
    while (itemViews.size() < rewards.size()) {
        SceneObject& row = Instantiate(bind.RewardItemTemplate->Node(), bind.RewardListRoot);
        itemViews.push_back(row.GetComponent<UIDeliveryRewardItemBind>());
    }
    for (size_t i = 0; i < itemViews.size(); ++i) {
        itemViews[i]->Node().SetActive(i < rewards.size());
        // Row 0 is the top one and takes the last reward: of 5 rewards it shows number 4. Rows
        // beyond the rewards are hidden, not destroyed, so they can be used again.
        if (i < rewards.size()) RefreshOneItem(*itemViews[i], *rewards[rewards.size() - 1 - i]);
    }
}

void UIDelivery::RefreshOneItem(UIDeliveryRewardItemBind& view, const DeliveryInfo& info) {
    const bool isClaimed = info.IsGet->Value();
    if (const auto reward = Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(info.RewardID)) {
        SceneNodeExtension::SetImage(*view.RewardIcon, reward->Img);
        view.lb_RewardCount->Node().SetActive(!isClaimed);
        view.lb_RewardCount->SetText(AmountText(info.RewardID));
    }
    if (view.GotMark) view.GotMark->SetActive(isClaimed);
}

void UIDelivery::RefreshButtonsState() {
    BindComponent->BtnGetOnce->Node().SetActive(deliveryAllInfo->CheckHasReward());
}

}  // namespace game
