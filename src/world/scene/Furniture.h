// Furniture that moves: the swinging door, and the chairs that guests leave askew with the solid that keeps over them.
#pragma once

#include "engine/model/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

// Swings away from whoever enters its trigger.
class DoorComponent : public Component, public TriggerListener {
public:
    enum class DoorState { OpenIn, OpenOut, Close };

    Ref<SceneObject> AngleNode;
    Vec3 InitAngle{0}, OpenInAngle{0}, OpenOutAngle{0};
    // Degrees a second.
    float rotateSpeed = 720;
    DoorState currentState = DoorState::Close;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override { TouchList.push_back(&other.Node()); }
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;
    void TurnTowards(const Vec3& angles);

    std::vector<Ref<SceneObject>> TouchList;
};

// A chair's two local poses.
class TableComponent : public Component {
public:
    Vec3 InitPos{0}, InitAngle{0}, UseAfterPos{0}, UseAfterAngle{0};
    // Its place in the table's SeatList.
    int index = 0;
    float time = 0.4f;

    void ShowInitAngle(bool hasAction, float testDuration = 0) { Show(InitPos, InitAngle, hasAction, testDuration); }
    void ShowUsseAngle(bool hasAction, float testDuration = 0) {
        Show(UseAfterPos, UseAfterAngle, hasAction, testDuration);
    }
    void TestInitAngle() { ShowInitAngle(true, SlowMotion); }
    void TestUseAngle() { ShowUsseAngle(true, SlowMotion); }

    void Describe(Fields& fields) override;

private:
    static constexpr float SlowMotion = 5;

    void Show(const Vec3& position, const Vec3& angles, bool hasAction, float testDuration);
};

// The solid of a table's seats, its box on this object, kept over the seats of the table's look as they are drawn: a
// seat whose back or arms reach past the box, or one that is pushed back and turned after a meal, takes the box's side
// out with it, and the box shrinks back as the seat returns. Being one box, it leaves no nook between a seat and the
// rest, and the player stops at what he would otherwise be seen standing in. The box as written is the least.
class SeatsSolid : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override { Cover(); }
    void Cover();

    Ref<BoxCollider> m_Box;
    Vec3 m_Center{0}, m_Size{0};
    std::vector<Ref<MeshRenderer>> m_Meshes;
};

}  // namespace game
