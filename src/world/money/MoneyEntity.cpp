#include "world/money/MoneyEntity.h"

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
}

void MoneyEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
    MoneyValue = 0;
}

void MoneyEntity::JumpGetGold(SceneObject* parent, const Vec3& endPos, float height, float delayTime) {
    Node().SetParent(parent);
    Tween::LocalJump(Node(), endPos, height, JumpTime).Delayed(delayTime).OnComplete({this, &MoneyEntity::JumpFinish});
}

void MoneyEntity::JumpFinish() {
    if (MoneyValue > 0) Lauch::World->WorldInfo->GoldData->AddCount(MoneyValue);
    Lauch::Entity->HideEntity(*this);
}

}  // namespace game
