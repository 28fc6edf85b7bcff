/*
 * Runs an item from being shown to being hidden, with its moves in between. Jumps and glides share
 * one target: JumpPlace starts its tweens at once, while RefreshEndPos only records where to go
 * and OnUpdate starts the glide once no other tween is running. The last two functions serve
 * stacks, taking the top item and working out where each one sits.
 */
#include "world/items/ItemEntity.h"

#include "engine/animation/ClipPlayer.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"

namespace game {
namespace {

constexpr float StackJumpHeight = 1;
constexpr float GlideTime = 0.4f;

}  // namespace

ItemData* ItemData::Create(ProduceItemType itemType, const Vec3& spawnPos) {
    auto* data = SpawnData::Create<ItemData>(TransformStruct(spawnPos));
    data->ItemType = itemType;
    return data;
}

Ref<ItemEntity> ItemEntity::Show(ProduceItemType itemType, const Vec3& position) {
    SceneObject& look = *ConstClassValue::GetItemTemplate(itemType);
    return Lauch::Entity->ShowEntity<ItemEntity>(look.Name, look, ItemData::Create(itemType, position));
}

void ItemEntity::Hide() {
    Lauch::Entity->HideEntity(*this);
}

void ItemEntity::OnInit(const UserData& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    Animation = Node().GetComponentInChildren<ClipPlayer>();
}

void ItemEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<ItemData>();
    // The target starts at the spawn place and the flag is off, so no move from an earlier showing
    // of the same entity can go on.
    moveEndPos = Data->Transform.Position;
    moveEndAngle = Data->Transform.EulerAngles;
    MoveSpace = Space::World;
    isNeedRefreshMove = false;
    Money = 0;
    Node().SetPosition(moveEndPos);
    Node().SetEulerAngles(moveEndAngle);
}

void ItemEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
}

void ItemEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!isNeedRefreshMove) return;
    SceneObject& node = Node();
    const bool isLocal = MoveSpace == Space::Self;
    // A running tween is left to finish, so a target set during a jump or glide is taken up
    // afterwards. The flag stays on at the target, and a later change of place is therefore pulled
    // back until StopMove.
    if (Coincide(isLocal ? node.LocalPosition() : node.Position(), moveEndPos) || Tween::IsRunningOn(node)) return;

    if (isLocal) {
        Tween::LocalMove(node, moveEndPos, GlideTime).With(MoveEase);
        Tween::LocalRotate(node, moveEndAngle, GlideTime).With(MoveEase);
    } else {
        // In world space only the position glides; moveEndAngle is not used.
        Tween::Move(node, moveEndPos, GlideTime).With(MoveEase);
    }
}

Tween ItemEntity::JumpPlace(const Vec3& endPos, float jumpHeight, float time, Space space) {
    // An earlier jump that is still under way would go on to its own end, in the space of the new carrier.
    Tween::KillAll(Node());
    // The target is recorded for a jump too, so that OnUpdate, if its flag is still on, finds the
    // item in place after landing and does not glide it back.
    moveEndPos = endPos;
    MoveSpace = space;
    if (space == Space::World) {
        Tween::Rotate(Node(), Vec3(0), time);
        return Tween::Jump(Node(), endPos, jumpHeight, time);
    }
    moveEndAngle = Vec3(0);
    Tween::LocalRotate(Node(), moveEndAngle, time);
    return Tween::LocalJump(Node(), endPos, jumpHeight, time);
}

void ItemEntity::JumpOntoStack(const SceneObject& base, ProduceItemType stackType, size_t index) {
    // Detached first because the jump ends in world space; the item will not follow the base if
    // that moves.
    Node().SetParent(nullptr);
    JumpPlace(base.Position() + StackOffset(stackType, index), StackJumpHeight, ConstClassValue::ItemGetJumpTime,
              Space::World);
}

void ItemEntity::RefreshEndPos(Space space, const Vec3& endPos, const Vec3& endAngle, Ease ease) {
    MoveSpace = space;
    moveEndPos = endPos;
    moveEndAngle = endAngle;
    MoveEase = ease;
    isNeedRefreshMove = true;
}

void ItemEntity::StopMove() {
    Tween::KillAll(Node());
    // Without this OnUpdate would start a new glide to the old target on the next frame.
    isNeedRefreshMove = false;
}

Ref<ItemEntity> TakeTop(ItemStack& stack) {
    if (stack.empty()) return nullptr;
    const Ref<ItemEntity> top = stack.back();
    stack.pop_back();
    return top;
}

Vec3 StackOffset(ProduceItemType itemType, size_t index) {
    // Items past the drawn limit share the highest place: with a limit of 10, indexes 9 and 12
    // both sit nine item heights up. Index 0 lies on the base itself.
    const size_t drawnAt = std::min(index, MostDrawnInAStack - 1);
    return Axis::Up * (ConstClassValue::GetItemHeight(itemType) * static_cast<float>(drawnAt));
}

}  // namespace game
