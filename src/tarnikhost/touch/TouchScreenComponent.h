// Turns the touch screen, or the mouse, into game events, and holds the joystick's direction for the player.
#pragma once

#include "engine/Math.h"
#include "tarnik/event/GameEventArgs.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

class EventComponent;

// The three WithOutUI kinds follow their plain ones, for a touch that began off the interface and is off it now.
enum class ScreenTouchType {
    None,
    TouchStart,
    TouchMoving,
    TouchEnd,
    TouchStartWithOutUI,
    TouchMovingWithOutUI,
    TouchEndWithOutUI,
    EnlargeScreen,
    ShrinkScreen
};

struct ShowTouchEventArg : PooledEvent<ShowTouchEventArg> {
    ScreenTouchType Type = ScreenTouchType::None;
    // In pixels; zero for a zoom.
    Vec3 TouchPos{0};
    auto Payload() { return std::tie(Type, TouchPos); }
};

struct ClientControlData : IReference {
    static ClientControlData* Create() { return ReferencePool::Acquire<ClientControlData>(); }
    void SetPlayerInput(Vec2 direction) { PlayerInput = direction; }
    void Clear() override {}

    // Along the world's x and z: a unit vector, or zero.
    Vec2 PlayerInput{0};
};

class TouchScreenComponent : public TarnikComponent {
public:
    Ref<tarnikhost::ClientControlData> ClientControlData;

    void CheckTouch();
    // Whether the first finger, or the mouse, is over the interface.
    bool CheckTouchUI() const;
    // Whether a finger, or the mouse's button, is down: the player may be about to steer.
    bool IsHeld() const;
    // Whether the player steers the cook, or may be about to: a finger is down or the cook is pushed.
    bool IsSteering() const;
    static bool isEnLarge(Vec2 oldP1, Vec2 oldP2, Vec2 newP1, Vec2 newP2);

    void TouchSceneObjectStart(Vec2 touchPos);
    void TouchSceneObjectByMove(Vec2 touchPos);
    void TouchSceneObjectByEnd(Vec2 touchPos);

private:
    void OnStart() override;
    void OnFrame() override;
    void DealTouch();
    void DealMouse();
    void Pinch(Vec2 first, Vec2 second);
    void Fire(ScreenTouchType type, Vec2 touchPos = Vec2(0));

    Ref<EventComponent> m_EventComponent;
    Vec2 oldPos1{0};
    Vec2 oldPos2{0};
    bool isWithOutUI = false;
};

}  // namespace tarnikhost
