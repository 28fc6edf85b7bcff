/*
 * Packs one pizza into one box per cycle of work. GetItem fills RawItemEntities; StartWork shows a
 * box, lets Pack pose it by the share of the cycle that has passed, and at the end WorkFinish
 * moves it to PackItemEntities, from which PutOutItem serves. WorkIngPack and pizzaItem hold the
 * box and pizza of the current cycle and are both null between cycles.
 */
#include "world/stations/PackageTableEntityChild.h"

#include "game/common/ConstClassValue.h"

namespace game {
namespace {

constexpr float LidShut = -41.6f;
constexpr float LidOpen = -160;
// Shares of a cycle.
constexpr float GrowsFor = 0.1f;
constexpr float OpenAt = 0.25f;
constexpr float ShutsFrom = 0.55f;
constexpr float BoxScale = 1.2f;
constexpr float JumpHeight = 1.2f;

}  // namespace

void PackageTableEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    BindComponent->PutItemTouch->SendTarget = this;
}

Operate PackageTableEntityChild::GetOperate(const TriggerComponent& touch) {
    return &touch == BindComponent->PutItemTouch ? Operate::GetItem : WorkStationView::GetOperate(touch);
}

void PackageTableEntityChild::GetItem(ItemEntity* item) {
    if (!item) return;
    item->Node().SetParent(&BindComponent->GetItemPlace->Node());
    item->JumpPlace(StackOffset(ProduceItemType::Pizza, RawItemEntities.size()),
                    ConstClassValue::GetItemHeight(ProduceItemType::Pizza), ConstClassValue::ItemGetJumpTime,
                    Space::Self);
    RawItemEntities.push_back(item);
}

void PackageTableEntityChild::StartWork(float addSec) {
    if (!CanWork()) return;
    const float cycleSeconds = LevelInfo().GetGrowUpValue(ConstClassValue::Level_Speed);
    const bool isDone = AdvanceWork(addSec, cycleSeconds);
    if (!WorkIngPack) ShowBox(cycleSeconds);
    // The last call passes exactly 1, which shuts the lid fully and makes sure that a pizza has
    // been taken before WorkFinish hides it.
    Pack(isDone ? 1 : workTime / cycleSeconds, cycleSeconds);
    if (isDone) WorkFinish();
}

void PackageTableEntityChild::ShowBox(float cycleSeconds) {
    WorkIngPack = ItemEntity::Show(ProduceItemType::Package, BindComponent->PackPos->Position());
    WorkIngPack->Node().SetLocalScale(Vec3(0));
    Tween::Scale(WorkIngPack->Node(), BoxScale, cycleSeconds * GrowsFor);
}

void PackageTableEntityChild::Pack(float share, float cycleSeconds) {
    // However long the frame was, no box is shut without its pizza.
    if (share > OpenAt && !pizzaItem) {
        pizzaItem = TakeTop(RawItemEntities);
        // The pizza lands halfway between now and the moment the lid starts to shut: in a cycle of
        // 4 seconds, at share 0.3, the jump takes 0.5 seconds. Past that moment the time is zero,
        // not negative.
        const float seconds = std::max(0.f, cycleSeconds * (ShutsFrom - share) / 2);
        pizzaItem->JumpPlace(BindComponent->PackPos->Position(), JumpHeight, seconds, Space::World);
    }
    if (share > OpenAt && share <= ShutsFrom) return;
    // Openness rises from 0 to 1 up to OpenAt and falls back from ShutsFrom to the end. Shares
    // 0.125 and 0.775 both give 0.5, a lid angle of -100.8.
    const float openness = share <= OpenAt ? share / OpenAt : (1 - share) / (1 - ShutsFrom);
    WorkIngPack->BindComponent->AnimationNode->SetLocalEulerAngles({Lerp(LidShut, LidOpen, openness), 0, 0});
}

void PackageTableEntityChild::WorkFinish() {
    std::exchange(pizzaItem, nullptr)->Hide();
    // The place is worked out before the push, while the size still equals the index of this
    // package.
    const Vec3 place =
        BindComponent->PutItemPlace->Node().Position() + StackOffset(ProduceItemType::Package, PackItemEntities.size());
    WorkIngPack->JumpPlace(place, JumpHeight, ConstClassValue::ItemGetJumpTime, Space::World);
    PackItemEntities.push_back(std::exchange(WorkIngPack, nullptr));
    isWorkFinish = true;
    CompleteWorkMission();
}

}  // namespace game
