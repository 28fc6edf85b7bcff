/*
 * Listens for change requests between enter and leave, and on each one stores the named value, if
 * any, before changing state.
 */
#include "tarnikhost/procedure/ProcedureSubscriberBase.h"

#include "tarnikhost/events/EventComponent.h"

namespace tarnikhost {

void ProcedureSubscriberBase::OnInit(ProcedureOwner& procedureOwner) {
    fsm = &procedureOwner;
}

void ProcedureSubscriberBase::OnEnter(ProcedureOwner&) {
    // Subscribed first, so that a handler of the enter event can already request a change.
    Subscribe({this, &ProcedureSubscriberBase::OnChangeProcedure});
    GameEntry::GetComponent<EventComponent>()->Fire(this, EnterProcedureEventArg::Create(&GetType()));
}

void ProcedureSubscriberBase::OnLeave(ProcedureOwner&, bool) {
    ReleaseSubscriber();
}

void ProcedureSubscriberBase::OnChangeProcedure(const ChangeProcedureEventArg& e) {
    if (!e.DataName.empty()) fsm->SetData(e.DataName, e.DataValue);
    ChangeState(fsm, e.ProcedureType);
}

}  // namespace tarnikhost
