// Gives each module of the core and its interface the names by which TarnikEntry finds the one from the other.
#pragma once

#include "base/Format.h"
#include "tarnik/TarnikModule.h"

namespace tarnik {

// TarnikEntry calls this when it is first used.
void RegisterTarnikTypes();

template <class Interface, class Module>
void RegisterModule(std::string_view area) {
    Types::Register<Interface>(Format("Tarnik.{0}.{1}", area, TypeOf<Interface>().Name));
    Types::Register<Module, TarnikModule>(Format("Tarnik.{0}.{1}", area, TypeOf<Module>().Name));
}

void RegisterDataModule();
void RegisterDataNodeModule();
void RegisterDataTableModule();
void RegisterDebuggerModule();
void RegisterEntityModule();
void RegisterEventModule();
void RegisterFsmModule();
void RegisterGiftModule();
void RegisterLocalizationModule();
void RegisterObjectPoolModule();
void RegisterProcedureModule();
void RegisterSettingModule();
void RegisterSoundModule();
void RegisterUIModule();

}  // namespace tarnik
