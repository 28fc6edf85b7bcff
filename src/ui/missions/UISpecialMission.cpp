/*
 * Runs the special mission form: a header for the current mission above a column of up to six
 * reward cards. Header and cards each follow the mission event on their own. A card whose mission
 * has passed slides out and comes back for a later mission, while the others wait for it and then
 * move up. The header holds back its new words for the same time.
 */
#include "ui/missions/UISpecialMission.h"

#include "engine/animation/Tween.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "game/shell/Lauch.h"
#include "monetization/InitializeGamingServices.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

// The most cards in the column, and also how many missions a card skips when it comes back. In a
// full column for missions 4 to 9, card 4 returns as 10.
constexpr int MaxChildCount = 6;
// Times the slide out, the wait before the other cards move up and the header's wait, which must
// stay equal.
constexpr float MoveTime = 0.5f;
constexpr float MoveUpTime = 0.3f;
constexpr float SlideOutX = 700;
constexpr float bgInitLocalPosY = 15;

int RewardOf(const SpecialMissionManager& manager, int mission) {
    // The rewards repeat: with 8 of them, mission 10 gives reward 2. The list must not be empty
    // here, or the remainder divides by zero; BuildColumn sets up no cards in that case.
    return manager.rewardList[static_cast<size_t>(mission) % manager.rewardList.size()];
}

}  // namespace

void UISpecialMissionRewardItemBind::Describe(Fields& fields) {
    fields.Required("Bg", Bg);
    fields.Required("NormalBg", NormalBg);
    fields.Required("LockBg", LockBg);
    fields.Required("GetRewardBg", GetRewardBg);
    fields.Required("RewardIcon", RewardIcon);
    fields.Required("RewardDesc", RewardDesc);
    fields.Required("GetReward", GetReward);
    fields.Required("BtnGet", BtnGet);
    fields.Required("NextQuestText", NextQuestText);
}

UISpecialMissionRewardItemData* UISpecialMissionRewardItemData::Create(int rewardID, int startIndex, int missionID,
                                                                       float height) {
    auto* data = ReferencePool::Acquire<UISpecialMissionRewardItemData>();
    data->RewardID = rewardID;
    data->StartIndex = startIndex;
    data->MissionID = missionID;
    data->Height = height;
    return data;
}

void UISpecialMissionRewardItemChild::OnShow(const UserData& userData) {
    EntityChildViewUIBindBehaviour::OnShow(userData);
    // The card owns this record and releases it in Clear. It and the manager are set before Rest,
    // which reads both.
    data = &userData.Get<UISpecialMissionRewardItemData>();
    manager = Lauch::World->SpecialMissionManager;
    Subscribe<SpecialMissionDataChangedEventArg>(this, &UISpecialMissionRewardItemChild::FollowMissions);
    Rest();
}

void UISpecialMissionRewardItemChild::Clear() {
    // Completing a slide runs ComeBack, which writes to the record, so this comes before the
    // record is released.
    Tween::CompleteAll(*this);
    EntityChildViewUIBindBehaviour::Clear();
    ReferencePool::ReleaseIfHeld(data);
}

void UISpecialMissionRewardItemChild::ShowRewardInfo() {
    const auto reward = Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(data->RewardID);
    // The card then keeps what it showed before.
    if (!reward) return Log::Error("rewardID:{0} is not find", data->RewardID);
    const UISpecialMissionRewardItemBind& bind = *BindComponent;
    bind.RewardDesc->SetText(BigNumber(InitializeGamingServices::GetFirstRewardCount(data->RewardID)).ToString());
    SceneNodeExtension::SetImage(*bind.RewardIcon, reward->Img);

    // Zero is the current mission, above zero is locked, below zero is claimed. At mission 4, card
    // 4 has the button, card 5 the lock and card 3 the claimed mark.
    const int ahead = data->MissionID - manager->MissionIndex->Value();
    bind.NormalBg->SetActive(ahead == 0);
    bind.BtnGet->Node().SetActive(ahead == 0);
    // The button is visible for the whole current mission, but can be pressed only once the reward
    // is due.
    bind.BtnGet->SetInteractable(manager->CanGetReward());
    bind.LockBg->SetActive(ahead > 0);
    bind.NextQuestText->SetActive(ahead > 0);
    bind.GetRewardBg->SetActive(ahead < 0);
    bind.GetReward->SetActive(ahead < 0);
}

ButtonRoutes UISpecialMissionRewardItemChild::Buttons() {
    return {{"BtnGet", {this, &UISpecialMissionRewardItemChild::Claim}}};
}

void UISpecialMissionRewardItemChild::Claim() {
    // Tested again at the press: once the index has moved on, the card that is sliding out gives
    // nothing more.
    if (data->MissionID != manager->MissionIndex->Value() || !manager->CanGetReward()) return;
    FlyCurrency(InitializeGamingServices::GetFirstGoodStruct(data->RewardID).Type, BindComponent->RewardIcon->Node());
    manager->GetMissionReward();
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    ShowRewardInfo();
}

void UISpecialMissionRewardItemChild::FollowMissions() {
    // Events during a slide can be dropped, because ComeBack reads the index afresh.
    if (m_IsSliding) return;
    const int current = manager->MissionIndex->Value();
    if (data->MissionID < current) {
        m_IsSliding = true;
        // Drops a move up that is still waiting or running, without completing it. The slide then
        // moves Bg alone, and Root stays in its slot until Rest.
        Tween::KillAll(*this);
        Tween::LocalMoveX(*BindComponent->Bg, SlideOutX, MoveTime)
            .With(Ease::InBack)
            .OwnedBy(*this)
            .OnComplete({this, &UISpecialMissionRewardItemChild::ComeBack});
        return;
    }
    // Stores the new index and tells whether it changed. An event that only brings progress
    // redraws the card without moving it.
    const bool hasRolled = std::exchange(data->StartIndex, current) != current;
    ShowRewardInfo();
    // From mission 4 to 5, card 6 of height 100 goes from -250 to -150, after the passed card has
    // had time to leave.
    if (hasRolled) Tween::LocalMoveY(*Root, SlotY(), MoveUpTime).Delayed(MoveTime).OwnedBy(*this);
}

void UISpecialMissionRewardItemChild::ComeBack() {
    m_IsSliding = false;
    // A world switch may be what closed the form.
    if (!manager) return;
    // If card 4 left when mission 5 began, it is now 10, five places below the current one: the
    // last of six. The index is read now, as it may have moved during the slide.
    data->MissionID += MaxChildCount;
    data->StartIndex = manager->MissionIndex->Value();
    data->RewardID = RewardOf(*manager, data->MissionID);
    Rest();
}

void UISpecialMissionRewardItemChild::Rest() {
    // Both are set at once, without a tween. This also brings Bg back from where the slide left
    // it.
    Root->SetLocalPosition({0, SlotY(), 0});
    BindComponent->Bg->SetLocalPosition({0, bgInitLocalPosY, 0});
    ShowRewardInfo();
}

float UISpecialMissionRewardItemChild::SlotY() const {
    // The half puts the current mission half a card below the root's origin: at height 200 it lies
    // at -100 and the next at -300.
    return -data->Height * (0.5f + static_cast<float>(data->MissionID - data->StartIndex));
}

void UISpecialMissionBind::Describe(Fields& fields) {
    fields.Required("Title", Title);
    fields.Required("SubTitle", SubTitle);
    fields.Required("MissionImage", MissionImage);
    fields.Required("ProgressText", ProgressText);
    fields.Required("ProgressSlider", ProgressSlider);
    fields.Required("RewardListRoot", RewardListRoot);
    fields.Required("RewardItemTemplate", RewardItemTemplate);
}

void UISpecialMission::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    // Cards that the template already holds are used first; BuildColumn adds the ones that are
    // short.
    rewardItemChildren = Node().GetComponentsInChildren<UISpecialMissionRewardItemBind>();
}

void UISpecialMission::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    manager = Lauch::World->SpecialMissionManager;
    // Without a manager nothing is subscribed, so the methods below, which use it unchecked, are
    // not reached.
    if (!manager) return;
    // missionID is still the mission last shown when an event comes, so a difference means a new
    // one.
    Subscribe<SpecialMissionDataChangedEventArg>(
        [this](const SpecialMissionDataChangedEventArg& e) { RefreshHeader(e.MissionIndex != missionID); });
    // Sets missionID, which BuildColumn counts from, so it goes first.
    RefreshHeader(false);
    BuildColumn();
}

void UISpecialMission::RefreshHeader(bool isNewMission) {
    missionID = manager->MissionIndex->Value();
    const std::string icon = ConstClassValue::GetSpecialMissionIcon(manager->MissionType->Value());
    SceneNodeExtension::SetImage(*BindComponent->MissionImage, icon);
    BindComponent->Title->SetText(Lauch::Localization->GetString("SpecialMission_Title"));
    // Progress within a mission shows at once. ShowProgress reads the manager when it runs, so a
    // delayed call shows the values of that moment.
    if (!isNewMission) return ShowProgress();
    // The words change when the column has rolled.
    Tween::After(*this, MoveTime, {this, &UISpecialMission::ShowProgress});
}

void UISpecialMission::ShowProgress() {
    const UISpecialMissionBind& bind = *BindComponent;
    const int done = manager->CurrentCompleteCount->Value();
    const int target = manager->AllCompleteCount->Value();
    bind.SubTitle->SetText(Lauch::Localization->GetString(Format("SpecialMission_{0}", manager->MissionType->Value())));
    bind.ProgressText->SetText(Format("{0}/{1}", done, target));
    // A target of 0 would divide by zero; it counts as 1.
    bind.ProgressSlider->SetValue(static_cast<float>(done) / static_cast<float>(std::max(1, target)));
}

void UISpecialMission::BuildColumn() {
    SceneObject& cardTemplate = BindComponent->RewardItemTemplate->Node();
    const float childHeight = cardTemplate.GetComponent<RectTransform>()->Size().y;
    const size_t count = std::min<size_t>(manager->rewardList.size(), MaxChildCount);
    // Cards stay from one opening to the next, so this makes only those still lacking. Any beyond
    // the count are hidden below.
    while (rewardItemChildren.size() < count) {
        SceneObject& card = Instantiate(cardTemplate, BindComponent->RewardListRoot);
        rewardItemChildren.push_back(card.GetComponent<UISpecialMissionRewardItemBind>());
    }
    for (size_t i = 0; i < rewardItemChildren.size(); ++i) {
        SceneObject& card = rewardItemChildren[i]->Node();
        card.SetActive(i < count);
        if (i >= count) continue;
        // With mission 4 current, the cards stand for 4, 5, 6 and so on. All start from the same
        // index, which puts card i in place i.
        const int mission = missionID + static_cast<int>(i);
        AddChildEntity<UISpecialMissionRewardItemChild>(
            card, UISpecialMissionRewardItemData::Create(RewardOf(*manager, mission), missionID, mission, childHeight));
    }
}

}  // namespace game
