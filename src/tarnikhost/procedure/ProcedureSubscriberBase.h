// The base of the game's procedures: while one is current, any code can ask it to change by firing an event.
#pragma once

#include "tarnik/procedure/IProcedureManager.h"
#include "tarnikhost/events/EventSubscriber.h"

namespace tarnikhost {

// A named value goes into the machine's data, which then owns it, before the change.
struct ChangeProcedureEventArg : PooledEvent<ChangeProcedureEventArg> {
    const Type* ProcedureType = nullptr;
    std::string DataName;
    Variable* DataValue = nullptr;
    auto Payload() { return std::tie(ProcedureType, DataName, DataValue); }
};

struct EnterProcedureEventArg : PooledEvent<EnterProcedureEventArg> {
    const Type* ProcedureType = nullptr;
    auto Payload() { return std::tie(ProcedureType); }
};

class ProcedureSubscriberBase : public ProcedureBase, public Subscribing {
protected:
    void OnInit(ProcedureOwner& procedureOwner) override;
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;

    virtual void OnChangeProcedure(const ChangeProcedureEventArg& e);

    Ref<ProcedureOwner> fsm;
};

}  // namespace tarnikhost
