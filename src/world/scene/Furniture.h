// Furniture that moves: the swinging door, and the chairs that guests leave askew.
#pragma once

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

}  // namespace game
