/*
 * Registers the core's modules through one function for each area; TarnikEntry can find a module
 * by name only once its types are registered.
 */
#include "tarnik/Modules.h"

namespace tarnik {

void RegisterTarnikTypes() {
    RegisterDataModule();
    RegisterDataNodeModule();
    RegisterDataTableModule();
    RegisterDebuggerModule();
    RegisterEntityModule();
    RegisterEventModule();
    RegisterFsmModule();
    RegisterGiftModule();
    RegisterLocalizationModule();
    RegisterObjectPoolModule();
    RegisterProcedureModule();
    RegisterSettingModule();
    RegisterSoundModule();
    RegisterUIModule();
}

}  // namespace tarnik
