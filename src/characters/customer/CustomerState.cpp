/*
 * Lets the states reach the world's stations and keeps a guest's queue in its machine's data.
 * JoinLine has to come first, because the other line functions read the queue stored there, and
 * after QuitLine it is gone.
 */
#include "characters/customer/CustomerState.h"

#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/views/LineUpChild.h"

namespace game::Customer {

WorldInfo& CurrentWorld() {
    return *Lauch::World->WorldInfo;
}

void LogUnknownKind(CustomerOrderType kind) {
    Log::Error("fsm.Owner.Data.CustomType :{0} is not deal", kind);
}

ProduceItemType FoodOf(CustomerOrderType kind) {
    if (kind == CustomerOrderType::OrderPizza) return ProduceItemType::Pizza;
    return kind == CustomerOrderType::OrderFruitJuice ? ProduceItemType::FruitJuice : ProduceItemType::None;
}

Ref<CashierDeskEntityChild> DeskOf(ProduceItemType food) {
    return ShownWorld().GetEntityChild<CashierDeskEntityChild>(
        [food](const CashierDeskEntityChild& desk) { return desk.Data->ProduceItemType == food; });
}

void JoinLine(CustomerEntity& guest, LineUpChild& line) {
    line.AddLineup(guest);
    // Read after AddLineup, since the guest has no place before, and stored for RefreshLineIndex
    // to compare with.
    guest.Fsm->SetValue(LineUpIndex, line.GetLineupIndex(guest));
    guest.Fsm->SetValue(CustomerLineTypeStr, Ref(&line));
}

LineUpChild& LineOf(const CustomerEntity& guest) {
    return *guest.Fsm->GetValue<Ref<LineUpChild>>(CustomerLineTypeStr);
}

bool RefreshLineIndex(CustomerEntity& guest) {
    const int index = LineOf(guest).GetLineupIndex(guest);
    // A guest moving up from place 3 to 2 gets true once, and false until it moves again.
    if (index == guest.Fsm->GetValue<int>(LineUpIndex)) return false;
    guest.Fsm->SetValue(LineUpIndex, index);
    return true;
}

void QuitLine(CustomerEntity& guest) {
    // LineOf needs the stored queue, so the data is removed last.
    LineOf(guest).LeaveLine(guest);
    guest.Fsm->RemoveData(CustomerLineTypeStr);
}

}  // namespace game::Customer
