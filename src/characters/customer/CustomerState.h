// What the states of a guest share.
#pragma once

#include "characters/common/CharacterState.h"
#include "characters/customer/CustomerEntity.h"
#include "world/model/WorldInfo.h"

namespace game {
class CashierDeskEntityChild;
class DiningTableEntityChild;
class LineUpChild;
}  // namespace game

namespace game::Customer {

using namespace ConstClassValue;

WorldInfo& CurrentWorld();
void LogUnknownKind(CustomerOrderType kind);
// None for a guest who is not served at a counter.
ProduceItemType FoodOf(CustomerOrderType kind);
// The first that sells it.
Ref<CashierDeskEntityChild> DeskOf(ProduceItemType food);

// The guest's place in a queue is kept in its machine's data.
void JoinLine(CustomerEntity& guest, LineUpChild& line);
LineUpChild& LineOf(const CustomerEntity& guest);
// Reads its place anew, and tells whether that has changed.
bool RefreshLineIndex(CustomerEntity& guest);
void QuitLine(CustomerEntity& guest);

template <class Base>
class WithGuestParts : public Base {
protected:
    CustomerBind& Bind() const { return *this->Owner().BindComponent; }
    CustomerOrderType Kind() const { return this->Owner().Data->CustomType; }
    void Pose(std::string_view flag, bool isOn) const { this->Owner().m_Animator->SetBool(flag, isOn); }
};

using State = WithGuestParts<SubscriberBase<CustomerEntity>>;
using WalkState = WithGuestParts<GuestWalkState<CustomerEntity>>;

}  // namespace game::Customer
