/*
 * Runs a visit on foot as a chain of states: InitState passes straight on to the walk to the
 * player, ChatState waits there, and LeaveState walks to an exit and hides the entity. Show spawns
 * it in the shown world, and OnShow starts the machine. ChatFinish steers it from outside through
 * a value in the machine's data, which ChatState looks for in every frame.
 */
#include "characters/agent/RealEstateAgentEntity.h"

#include "characters/common/CharacterState.h"
#include "game/common/RandomPointComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"

namespace game {
namespace RealEstateAgent {

// It stops this far from where the player stood.
constexpr float TalkingDistance = 1.5f;

// A dialog waits for its arrival, so it walks even with a model that has no animator.
class Walking : public GuestWalkState<RealEstateAgentEntity> {
    // The inherited stride reads the animator and stays 0 until a walk animation plays. Without an
    // animator the walk has its full speed from the first frame.
    float Stride() override {
        return Owner().m_Animator ? GuestWalkState::Stride() : Lauch::World->GetCustomMoveSpeed();
    }
    void Halt() override {
        if (Owner().m_Animator) GuestWalkState::Halt();
    }
};

class LeaveState : public Walking {
    void Entered() override { endTransform = TransformStruct(ShownWorld().BindComponent->CustomerLeave->RandomNode()); }
    void ArrivePos() override { Lauch::Entity->HideEntity(Owner()); }
};

class ChatState : public SubscriberBase<RealEstateAgentEntity> {
    void Entered() override { ShownWorld().PlayerNode()->LookAt(Owner().Node().Position()); }
    void Tick(float) override {
        // Only the presence of the value counts. One that was set before the agent arrived is
        // still there, and ends the chat in its first frame.
        if (fsm->HasData(ConstClassValue::ChatFinish)) ChangeTo<LeaveState>();
    }
};

class GoClientPlaceState : public Walking {
    // Copies the player's place once, so a player who moves on is not followed.
    void Entered() override { endTransform = TransformStruct(*ShownWorld().PlayerNode()); }
    void ArrivePos() override { ChangeTo<ChatState>(); }
    void Tick(float) override {
        // At 1.4 from the copied place the chat begins, though the mover has not arrived. If the
        // mover's own arrival has already changed the state, Tick is skipped, so ArrivePos does
        // not run twice.
        if (glm::distance(Owner().Node().Position(), endTransform.Position) < TalkingDistance) ArrivePos();
    }
};

class InitState : public SubscriberBase<RealEstateAgentEntity> {
    void Entered() override {
        if (Owner().m_Animator) Owner().m_Animator->SetBool(ConstClassValue::Animation_IsTake, true);
        ChangeTo<GoClientPlaceState>();
    }
};

}  // namespace RealEstateAgent

RealEstateAgentData* RealEstateAgentData::Create(const SceneObject& spawnNode, SceneObject& endNode) {
    auto* data = SpawnData::Create<RealEstateAgentData>(TransformStruct(spawnNode));
    data->EndNode = &endNode;
    return data;
}

Ref<RealEstateAgentEntity> RealEstateAgentEntity::Show() {
    const WorldEntity& world = ShownWorld();
    SceneObject& look = *Lauch::App->RealEstateAgent;
    return Lauch::Entity->ShowEntity<RealEstateAgentEntity>(
        look.Name, look, RealEstateAgentData::Create(*world.BindComponent->RealEstateAgentSpawn, *world.PlayerNode()));
}

// False on the way, after the chat, and while no machine runs.
bool RealEstateAgentEntity::IsArrive() const {
    return IsIn<RealEstateAgent::ChatState>();
}

void RealEstateAgentEntity::ChatFinish() {
    // A change of world may have taken it away while the dialog was open.
    if (!Fsm) return;
    Fsm->SetValue(ConstClassValue::ChatFinish, true);
    ShownWorld().RefreshAreaInfo();
}

void RealEstateAgentEntity::OnShow(const UserData& userData) {
    CharacterEntity::OnShow(userData);
    // Must come before the machine starts, as InitState moves on within StartFsm and the walk then
    // uses the mover.
    CreateMover();
    using namespace RealEstateAgent;
    StartFsm<InitState, GoClientPlaceState, ChatState, LeaveState>(fsmName);
}

}  // namespace game
