#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"
#include "ui/widgets/BtnGoldComponent.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "ui/widgets/FollowTextComponent.h"
#include "ui/widgets/ReplaceComponents.h"
#include "ui/widgets/ShowComponents.h"

namespace game {

void RegisterUITypes() {
    Types::RegisterAll<CustomLabel, TextTaskImageComponent, FollowTextComponent>();
    Types::RegisterAll<BtnTakeInteractableComponent, BtnTakeTextComponent, BtnGoldComponent>();
    Types::RegisterAll<ToggleShowComponent, AdReadyShowComponent, ReplaceButton, ReplaceLb, ReplaceRichLabel>();
}

}  // namespace game
