/*
 * Moves banknotes through short hops and, for one sent to be collected, ends the flight by paying
 * its value and hiding it. Create fills the data from which OnShow takes the value and the place,
 * and OnHide gives that data back. JumpTo runs two tweens of equal length and delay, one for the
 * path and one for the tilt.
 */
#include "world/money/MoneyEntity.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Tween.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/Interactions.h"
#include "world/model/DataWorld.h"

namespace game {

MoneyData* MoneyData::Create(const Vec3& spawn, game::Space space, double money) {
    auto* data = SpawnData::Create<MoneyData>(TransformStruct(spawn));
    data->Space = space;
    data->Money = money;
    return data;
}

Ref<MoneyEntity> MoneyEntity::Show(SceneObject* parent, const Vec3& position, Space space) {
    SceneObject& banknote = *Lauch::App->moneyObj;
    return Lauch::Entity->ShowEntity<MoneyEntity>(banknote.Name, parent, banknote,
                                                  MoneyData::Create(position, space, 0));
}

void MoneyEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<MoneyData>();
    MoneyValue = Data->Money;
    const Vec3& position = Data->Transform.Position;
    Data->Space == Space::Self ? Node().SetLocalPosition(position) : Node().SetPosition(position);
    Node().SetLocalEulerAngles(Vec3(0));
    Node().SetLocalScale(Vec3(1));
    m_HidesOnLanding = false;
}

void MoneyEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
    MoneyValue = 0;
}

// A level banknote high over the floor looks, from the camera, like one lying on the floor further back. Tilted, it is
// seen to fly.
void MoneyEntity::JumpTo(const Vec3& endPos, float height, float delayTime) {
    Tween::LocalJump(Node(), endPos, height, JumpTime).Delayed(delayTime).OnComplete({this, &MoneyEntity::JumpFinish});
    Tween::Float(*this, 0, 1, JumpTime, {this, &MoneyEntity::Tilt}).With(Ease::Linear).Delayed(delayTime);
}

void MoneyEntity::Tilt(float progress) {
    constexpr float MostTilt = 60;
    // Half a sine wave: flat at 0, 60 degrees at progress 0.5. At 1 the angle is set to 0
    // outright, as the sine of a rounded pi is not quite zero.
    Node().SetLocalEulerAngles(
        Vec3(progress < 1 ? MostTilt * std::sin(std::numbers::pi_v<float> * progress) : 0, 0, 0));
}

void MoneyEntity::JumpGetGold(SceneObject* parent, const Vec3& endPos, float height, float delayTime) {
    // The new parent comes first, because endPos is measured in its space.
    Node().SetParent(parent);
    m_HidesOnLanding = true;
    JumpTo(endPos, height, delayTime);
}

void MoneyEntity::JumpFinish() {
    if (!m_HidesOnLanding) return;
    // Paid before hiding, since OnHide sets MoneyValue to 0.
    if (MoneyValue > 0) Lauch::World->WorldInfo->GoldData->AddCount(MoneyValue);
    Lauch::Entity->HideEntity(*this);
}

}  // namespace game
