#include "tarnikhost/TarnikHostTypes.h"

#include "tarnikhost/debug/DebugComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/host/GiftComponent.h"
#include "tarnikhost/host/PoolComponents.h"
#include "tarnikhost/procedure/FsmComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"

namespace tarnikhost {

void RegisterTarnikHostTypes() {
    Types::RegisterAll<EntityComponent, DefaultEntityHelper>();
    Types::RegisterAll<DebugComponent, DefaultDebuggerHelper, GiftComponent, DefaultGiftHelp>();
    Types::RegisterAll<BaseComponent, ReferencePoolComponent, ObjectPoolComponent, DataComponent>();
    Types::RegisterAll<EventComponent, FsmComponent, ProcedureComponent>();
}

}  // namespace tarnikhost
