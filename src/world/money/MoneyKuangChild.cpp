/*
 * Keeps a sum of gold and pictures it as a heap of banknotes. The account is data->CurrentGold;
 * the notes follow it, so after a change of the sum notes are added or hidden to match NotesDue,
 * and then the trigger's drawn height is set again. AddMoney raises the sum and fixes the size of
 * a payout, which RefreshProgress hands out when the touch progress is full. OnShow has to come
 * first, as it sets the data, note size and touch component that the others use.
 */
#include "world/money/MoneyKuangChild.h"

#include "base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/DataSystem.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/util/ComTool.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

constexpr double PayoutsPerPile = 5;
constexpr float DepositJumpHeight = 6;
constexpr float PayoutJumpHeight = 2;

}  // namespace

MoneyKuangData* MoneyKuangData::Create(BindableProperty<double>& currentGold, int maxShowCount) {
    auto* data = ReferencePool::Acquire<MoneyKuangData>();
    data->CurrentGold = &currentGold;
    data->MaxShowCount = maxShowCount;
    return data;
}

MoneyKuangData* MoneyKuangData::Create(double currentGold, int maxShowCount) {
    // This property is made for the pile alone, so isRecycle tells Clear to release it; one passed
    // in by a caller is only let go.
    MoneyKuangData* data = Create(*BindableProperty<double>::Create(currentGold), maxShowCount);
    data->isRecycle = true;
    return data;
}

void MoneyKuangData::Clear() {
    if (std::exchange(isRecycle, false)) ReferencePool::ReleaseIfHeld(CurrentGold);
    CurrentGold = nullptr;
}

void MoneyKuangChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    data = &userData.Get<MoneyKuangData>();
    m_NoteSize = Lauch::App->moneyObj->GetComponent<MoneyBind>();

    FitTrigger(*Root->GetComponent<BoxCollider>(), *BindComponent, *m_NoteSize, *Lauch::App);

    // Full, so that the first step onto it pays at once.
    touchProgressComponent = Root->GetComponent<TouchProgressComponent>();
    touchProgressComponent->SendTarget = this;
    touchProgressComponent->currentProgress = 1;

    for (size_t slot = 0; slot < NotesDue(); ++slot)
        usingMoneyObjList.push_back(MoneyEntity::Show(Root, SlotPosition(slot), Space::Self));
    // Set on showing and on a deposit, but not on a payout, so 100 gold leaves in equal steps of
    // 20. A fifth of whatever is left would shrink each time.
    getOnceGold = Gold() / PayoutsPerPile;
    ReachWhereDrawn();
}

void MoneyKuangChild::Clear() {
    EntityChildViewBindBehaviour::Clear();
    ReferencePool::ReleaseIfHeld(data);
    while (!usingMoneyObjList.empty()) HideTopNote();
}

void MoneyKuangChild::AddMoney(double value, const Vec3& formPos) {
    // The sum goes up first, because NotesDue reads it. From 3 gold and 3 notes, adding 2.5 makes
    // 5.5, so 6 notes are due and slots 3, 4 and 5 are filled. A pile already at MaxShowCount
    // takes the money without a new note.
    data->CurrentGold->SetValue(Gold() + value);
    for (size_t slot = usingMoneyObjList.size(); slot < NotesDue(); ++slot) {
        usingMoneyObjList.emplace_back(MoneyEntity::Show(Root, formPos, Space::World))
            ->JumpTo(SlotPosition(slot), DepositJumpHeight);
    }
    getOnceGold = Gold() / PayoutsPerPile;
    ReachWhereDrawn();
}

void MoneyKuangChild::RefreshProgress(float currentProgress, IPickUpInterface& pickUpTarget) {
    if (currentProgress != 1 || usingMoneyObjList.empty()) return;
    touchProgressComponent->currentProgress = 0;

    SceneObject* carrier = &pickUpTarget.GetPickTransform();
    const Vec3 scatter{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)};
    // This note is worth 0 and is only for show: the wallet is paid below at once, not when it
    // lands.
    MoneyEntity::Show(carrier, Root->Position() + scatter, Space::World)
        ->JumpGetGold(carrier, pickUpTarget.GetPickToPos(Space::Self), PayoutJumpHeight);

    // Rounding can leave less than a full step at the end, and the smaller of the two keeps the
    // sum from going below zero.
    const double pay = std::min(getOnceGold, Gold());
    data->CurrentGold->SetValue(Gold() - pay);
    Lauch::World->WorldInfo->GoldData->AddCount(pay);

    while (usingMoneyObjList.size() > NotesDue()) HideTopNote();
    ReachWhereDrawn();
    if (!usingMoneyObjList.empty()) return;
    Lauch::PlayEffect(ConstClassValue::MoneyGetSound);
    Lauch::SystemSet->PlayVibrate(HapticPreset::Selection);
}

size_t MoneyKuangChild::NotesDue() const {
    // Rounded up, so 0.2 gold still shows a note and only an empty account shows none. Clamped
    // before the cast, as a float outside the range of size_t has no defined conversion.
    return static_cast<size_t>(
        std::clamp(std::ceil(static_cast<float>(Gold())), 0.f, static_cast<float>(data->MaxShowCount)));
}

// The grid is centred on the pile.
Vec3 MoneyKuangChild::SlotPosition(size_t slot) const {
    const MoneyBind& note = *m_NoteSize;
    const int columns = BindComponent->lieCount, rows = BindComponent->lineCount;
    const Vec3 cell =
        ComTool::GetNodeInBox(static_cast<int>(slot), columns, rows, note.width, note.length, note.height);
    // Moves the grid back by half the span between its first and last cells: 5 columns 0.5 wide
    // shift by 1. The height is left alone.
    return cell - Vec3(note.width * (columns - 1), 0, note.length * (rows - 1)) / 2.f;
}

void MoneyKuangChild::FitTrigger(BoxCollider& trigger, const MoneyKuangBind& pile, const MoneyBind& note,
                                 const Tuning& tuning) {
    trigger.Size = {note.width * static_cast<float>(pile.lieCount) * tuning.moneyKuangWidthScale, 1,
                    note.length * static_cast<float>(pile.lineCount) * tuning.moneyKuangLengthScale};
    trigger.Center = {0, 0.5f, 0};
}

float MoneyKuangChild::DrawnHeight(const MoneyKuangBind& pile, const MoneyBind& note, size_t notes) {
    if (!pile.reachesWhereDrawn) return 0;
    const size_t perLayer = static_cast<size_t>(pile.lieCount * pile.lineCount);
    // Rounds up to whole layers: with 20 notes to a layer, 21 notes give 40 / 20 = 2. The grid
    // needs at least one cell, or this divides by zero.
    return static_cast<float>((notes + perLayer - 1) / perLayer) * note.height;
}

// A tall pile is drawn over the floor behind it, and whoever is seen standing in it there takes it.
void MoneyKuangChild::ReachWhereDrawn() {
    Root->GetComponent<BoxCollider>()->DrawnHeight = DrawnHeight(*BindComponent, *m_NoteSize, usingMoneyObjList.size());
}

// At shutdown and when worlds change, the notes may have been hidden with their group.
void MoneyKuangChild::HideTopNote() {
    const Ref note = usingMoneyObjList.back();
    // Removed even if the note can no longer be hidden, so that the loop in Clear comes to an end.
    usingMoneyObjList.pop_back();
    if (note && note->Available()) Lauch::Entity->HideEntity(*note);
}

}  // namespace game
