/*
 * Takes a served guest from the counter to a table and away from it. FindSeatState searches in
 * each tick and quits the queue only when it has a table, which it stores under HaveDinnerStr for
 * the states that follow. GoSeatState walks to the seat; a streamer then waits for its live order
 * to finish, while others eat at once. HaveDinnerState lasts until LeaveDinner removes the table
 * from the data, and goes on to sleep, the toilet line or leaving.
 */
#include "characters/customer/DiningStates.h"

#include "base/Random.h"
#include "characters/customer/DisturbingStates.h"
#include "characters/customer/QueueStates.h"
#include "engine/animation/Tween.h"
#include "progression/orders/SpecialOrderManager.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/util/ComTool.h"
#include "world/WorldEntity.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/ToiletRoomEntityChild.h"
#include "world/views/LineUpChild.h"

namespace game::Customer {
namespace {

constexpr int StreamerSeat = 1;
constexpr float FirstSmileDelay = 1;
constexpr float LeastSmileGap = 5;
constexpr float MostSmileGap = 7;
constexpr float SmilePopTime = 0.5f;
constexpr float SmileFadeDelay = 1.5f;
constexpr int LongestToiletLine = 7;

// Every guest begins at the table that the one before took, so tables fill one after the other.
struct SearchStarts {
    size_t pizzaFindIndex = 0;
    size_t fruitJuiceFindIndex = 0;
};

DiningTableEntityChild& TableOf(const CustomerEntity& guest) {
    return *guest.Fsm->GetValue<Ref<DiningTableEntityChild>>(HaveDinnerStr);
}

// A streamer needs a table with nobody in its party, while other guests share one as long as
// CanAddCustomer allows it.
bool HasRoomFor(const DiningTableEntityChild& table, const CustomerEntity& guest) {
    return table.State == ModuleWorkType::LeiSure &&
           (guest.IsStreamer() ? table.CanSeatList.empty() : table.CanAddCustomer());
}

}  // namespace

bool FindSeatState::CheckTable(const DiningTableEntityChild& table) const {
    return table.Data->ProduceItemType == FoodOf(Kind());
}

void FindSeatState::FindLeiSure() {
    const ProduceItemType food = FoodOf(Kind());
    if (food == ProduceItemType::None) return;
    ShownWorld().GetEntitiesChild<DiningTableEntityChild>(
        [this](const DiningTableEntityChild& table) { return CheckTable(table); }, &m_Tables);

    SearchStarts& starts = RunState<SearchStarts>();
    size_t& findIndex = food == ProduceItemType::Pizza ? starts.pizzaFindIndex : starts.fruitJuiceFindIndex;
    // findIndex refers to the shared start, so it outlives this search. Returning skips the
    // increment and leaves it at the table just taken. With 3 tables and a start of 2 the order is
    // 2, 0, 1; with no tables the loop is skipped and the modulo never divides by zero.
    for (size_t tried = 0; tried < m_Tables.size(); ++tried, ++findIndex) {
        findIndex %= m_Tables.size();
        const Ref<DiningTableEntityChild> table = m_Tables[findIndex];
        if (!HasRoomFor(*table, Owner())) continue;
        fsm->SetValue(HaveDinnerStr, table);
        return table->AddCustomer(Owner());
    }
    // Reached when no table had room. The guest stays in the queue, and the next tick searches
    // again.
    Bind().textTaskImageComponent->ShowImageType(ImageType::None);
    Bind().textTaskImageComponent->SetMessage(Lauch::Localization->GetString("NoSeat"));
}

void FindSeatState::Tick(float) {
    if (!fsm->HasData(HaveDinnerStr)) return FindLeiSure();
    // Happens in the tick after a table was found, so the guest keeps its place in the queue until
    // a seat is certain.
    QuitLine(Owner());
    ChangeTo<GoSeatState>();
}

void GoSeatState::Entered() {
    const DiningTableEntityChild& table = TableOf(Owner());
    const auto& seats = table.BindComponent->SeatList;
    const auto& party = table.CanSeatList;
    // The party holds interface pointers, so the guest is converted to that type before it is
    // compared.
    const ICanSeatInterface* guest = &Owner();
    // A guest's position in the party is its seat: the third to join takes SeatList[2]. A streamer
    // takes seat 1, or seat 0 at a table with a single seat.
    const auto seat = Owner().IsStreamer() ? (std::ssize(seats) > StreamerSeat ? StreamerSeat : 0)
                                           : std::find(party.begin(), party.end(), guest) - party.begin();
    endTransform = TransformStruct(*seats.at(seat));
}

void GoSeatState::ArrivePos() {
    // The tweens go on for TurnRoundTime while the next state already begins, so the guest turns
    // into its seat as the sitting pose starts.
    Tween::Rotate(Owner().Node(), endTransform.EulerAngles, TurnRoundTime);
    Tween::Move(Owner().Node(), endTransform.Position, TurnRoundTime);
    Owner().IsStreamer() ? ChangeTo<WaiteSpecialState>() : ChangeTo<HaveDinnerState>();
}

void WaiteSpecialState::Entered() {
    // Opens the touch area for deliveries; in this state GetOperate answers it with PutOutItem.
    Bind().awalkCallPhotoTouch->Node().SetActive(true);
    Pose(Animation_IsWindow, TableOf(Owner()).BindComponent->IsWindowSeat);
    Pose(Animation_IsSit, true);

    m_Order = CurrentWorld().SpecialOrderManager->SpecialOrderData;
    m_Herald.Announce(Owner().Node(), Owner().Data->IsFirstShow, "SpecialOrder_Live");

    SpecialOrderUIBind& panel = *Bind().SpecialOrderUI;
    panel.ShowCount(*m_Order);
    Register(*m_Order->SpecialOrderInfo->CurrentCount, {this, &WaiteSpecialState::OnValueChange_CurrentCount});
    Bind().ShowFoodIcon(*panel.textTaskImageComponent, ProduceItemType::Pizza);
}

void WaiteSpecialState::Tick(float) {
    m_Herald.Update();
    // May itself set the order to Finish when the time is up, so it runs before the check below,
    // which then reacts in the same tick.
    Bind().SpecialOrderUI->ShowCountdown(*m_Order);
    if (m_Order->State->Value() != GameEventProgress::Finish) return;
    Pose(Animation_IsWindow, false);
    ChangeTo<HaveDinnerState>();
}

void WaiteSpecialState::OnValueChange_CurrentCount(const int&) {
    Bind().SpecialOrderUI->ShowCount(*m_Order);
}

void WaiteSpecialState::Left() {
    Bind().SpecialOrderUI->Node().SetActive(false);
    Bind().awalkCallPhotoTouch->Node().SetActive(false);
}

void HaveDinnerState::Entered() {
    DiningTableEntityChild& table = TableOf(Owner());
    // The food passes from the hands to the table, hence the carrying pose ends below.
    table.AddItem(Owner().ItemEntities);
    Pose(Animation_IsWindow, table.BindComponent->IsWindowSeat);
    Pose(Animation_IsSit, true);
    Pose(Animation_IsEat, true);
    Pose(Animation_IsTake, false);
    timeKeepData = TimeKeepData::Create(FirstSmileDelay, true);
}

void HaveDinnerState::Tick(float) {
    // The table in the data means the meal goes on. The first smile comes after 1 second, and
    // later ones at random gaps of 5 to 7.
    if (fsm->HasData(HaveDinnerStr)) {
        if (timeKeepData->Progress() < 1) return;
        ReferencePool::ReleaseIfHeld(timeKeepData);
        timeKeepData = TimeKeepData::Create(Random::Range(LeastSmileGap, MostSmileGap), true);
        return ShowEmojiSmile();
    }
    // LeaveDinner stored this along with removing the table. A sleeper keeps the sitting pose,
    // which is why it is only ended after this line.
    if (fsm->GetValue<bool>(IsSleep)) return ChangeTo<SleepState>();
    Pose(Animation_IsSit, false);
    // On true the guest is already in the toilet line, so GoLineState finds a queue in the data.
    JoinToiletLine() ? ChangeTo<GoLineState>() : ChangeTo<LeaveState>();
}

void HaveDinnerState::Left() {
    ReferencePool::ReleaseIfHeld(timeKeepData);
    Pose(Animation_IsWindow, false);
    Pose(Animation_IsEat, false);
}

void HaveDinnerState::ShowEmojiSmile() const {
    if (!Bind().EmojiSmile) return;
    SceneObject* smile = &Bind().EmojiSmile->Node();
    smile->SetActive(true);
    smile->SetLocalScale(Vec3(0));
    Tween::Scale(*smile, 1.f, SmilePopTime).With(Ease::OutBack);
    // The smile grows for 0.5 seconds and starts to shrink after 1.5, so it is gone after about 2,
    // well before the next one is due.
    Tween::Scale(*smile, 0.f, SmilePopTime).With(Ease::InBack).Delayed(SmileFadeDelay).OnComplete([smile] {
        smile->SetActive(false);
    });
}

bool HaveDinnerState::JoinToiletLine() {
    const float chance = CurrentWorld().GetGoToiletProbability();
    if (chance <= 0 || !ComTool::CheckProbability(chance)) return false;
    LineUpChild& line = *ShownWorld().GetEntityChild<ToiletRoomEntityChild>()->CashierLineUp;
    // With 6 in line the guest joins as the seventh; with 7 it does not. All refusals come before
    // any data or pose is changed, so a refused guest simply leaves.
    if (line.LineUpCount() >= LongestToiletLine) return false;

    JoinLine(Owner(), line);
    Pose(Animation_IsStomachache, true);
    fsm->SetValue(IsStomachache, true);
    return true;
}

}  // namespace game::Customer
