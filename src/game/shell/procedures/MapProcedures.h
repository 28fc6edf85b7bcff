// The procedures of the world map, and of the way there and back.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/procedure/ProcedureSubscriberBase.h"

namespace engine {
class Camera;
}

namespace game {

// Plays the transition form, and makes the requested switch behind it.
class ProcedureWorldTransition : public ProcedureSubscriberBase {
public:
    // Each is queued.
    static void RequestMap();
    static void RequestReturn();
    static void RequestWorld(int worldID);

private:
    void OnInit(ProcedureOwner& owner) override;
    void OnEnter(ProcedureOwner& owner) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;
    // A transition that has begun runs to its end.
    void OnChangeProcedure(const ChangeProcedureEventArg& e) override;

    void ChangeToMap();
    void BackToPlay();
    void TravelTo(int worldID);

    Ref<Camera> camera;
};

// The map is shown.
class ProcdureMap : public ProcedureSubscriberBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;
};

}  // namespace game
