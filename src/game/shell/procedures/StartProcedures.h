// The procedures from the first frame until everything is loaded.
#pragma once

#include "engine/scene/Routine.h"
#include "game/Prelude.h"
#include "tarnikhost/procedure/ProcedureSubscriberBase.h"

namespace game {

class ProcedureLaunch : public ProcedureSubscriberBase {
private:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

// Shows the loading background.
class ProcedureSplash : public ProcedureSubscriberBase {
private:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

// Loads the tables, the texts and the save.
class ProcedurePreload : public ProcedureSubscriberBase {
private:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    Routine Preload();
    static Routine LoadTables();
    void LoadGameData();

    bool isLoadAll = false;
    bool isHideLoading = true;
};

}  // namespace game
