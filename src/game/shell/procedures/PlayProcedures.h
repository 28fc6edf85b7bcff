// The procedures that enter a world and play it.
#pragma once

#include "engine/scene/Routine.h"
#include "game/Prelude.h"
#include "tarnikhost/procedure/ProcedureSubscriberBase.h"

namespace engine {
class Camera;
}

namespace game {

// Builds the current world, unless it is the one shown last, and waits for its paths.
class ProcedureMain : public ProcedureSubscriberBase {
private:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

    void EnterWorld(int currentWorldID);
    void ReturnToWorld(int currentWorldID);
    void ShowWorldEntity(int currentWorldID, bool isFirstEnter);
    Routine RescanPaths();

    bool isRefreshPath = true;
};

// The restaurant is being played.
class ProcedureBattle : public ProcedureSubscriberBase {
private:
    void OnInit(ProcedureOwner& owner) override;
    void OnEnter(ProcedureOwner& owner) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    Ref<Camera> camera;
};

}  // namespace game
