#include "tarnikhost/TarnikHostTypes.h"

#include "tarnikhost/camera/CameraAssistComponent.h"
#include "tarnikhost/datanode/DataNodeComponent.h"
#include "tarnikhost/debug/DebugComponent.h"
#include "tarnikhost/effects/AnimationEvent.h"
#include "tarnikhost/effects/CoinComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/host/GiftComponent.h"
#include "tarnikhost/host/PoolComponents.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/localization/LocalizeText.h"
#include "tarnikhost/persistence/SettingComponent.h"
#include "tarnikhost/procedure/FsmComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/resolution/ResolutionComponent.h"
#include "tarnikhost/sound/DefaultSoundAgentHelper.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"
#include "tarnikhost/ui/HiddenWhileCovered.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/LookCamera.h"

namespace tarnikhost {

void RegisterTarnikHostTypes() {
    Types::RegisterAll<UIComponent, DefaultUIFormHelper, UIFormLogic, WindowInfo, AutoAddListenerButton>();
    Types::Register<HiddenWhileCovered>();
    Types::Register<TouchScreenComponent>();
    Types::RegisterAll<SettingComponent, DefaultSettingHelper, DataNodeComponent, DataTableComponent>();
    Types::RegisterAll<EntitiesConfig, LanguageConfig, SoundConfig, SpriteConfig, UIFormConfig>();
    Types::RegisterAll<LocalizationComponent, DefaultLocalizationHelper, LocalizeText, LocalizeRichText>();
    Types::RegisterAll<EntityComponent, DefaultEntityHelper>();
    Types::RegisterAll<DebugComponent, DefaultDebuggerHelper, GiftComponent, DefaultGiftHelp>();
    Types::RegisterAll<BaseComponent, ReferencePoolComponent, ObjectPoolComponent, DataComponent>();
    Types::RegisterAll<SoundComponent, DefaultSoundHelper, DefaultSoundGroupHelper, DefaultSoundAgentHelper>();
    Types::Register<ResolutionComponent>();
    Types::RegisterAll<CameraAssistComponent, AnimationEvent, CoinComponent, LookCamera>();
    Types::RegisterAll<EventComponent, FsmComponent, ProcedureComponent>();
}

}  // namespace tarnikhost
