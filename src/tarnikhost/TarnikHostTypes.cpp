#include "tarnikhost/TarnikHostTypes.h"

#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/host/PoolComponents.h"
#include "tarnikhost/procedure/FsmComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"

namespace tarnikhost {

void RegisterTarnikHostTypes() {
    Types::RegisterAll<BaseComponent, ReferencePoolComponent, ObjectPoolComponent, DataComponent>();
    Types::RegisterAll<EventComponent, FsmComponent, ProcedureComponent>();
}

}  // namespace tarnikhost
