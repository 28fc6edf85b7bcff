#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"
#include "ui/general/UIConfirmMessage.h"
#include "ui/general/UIEffect.h"
#include "ui/general/UIMessage.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/guide/UIGuide.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/guide/UIRectHole.h"
#include "ui/hud/UIMainLevelBind.h"
#include "ui/hud/UIMove.h"
#include "ui/hud/UIPlayer.h"
#include "ui/widgets/BtnGoldComponent.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "ui/widgets/FollowTextComponent.h"
#include "ui/widgets/ReplaceComponents.h"
#include "ui/widgets/ShowComponents.h"

namespace game {

void RegisterUITypes() {
    Types::RegisterAll<UIDiamondGuideBind, UIGuideSpecialOrderBind>();
    Types::RegisterAll<CustomLabel, TextTaskImageComponent, FollowTextComponent>();
    Types::RegisterAll<BtnTakeInteractableComponent, BtnTakeTextComponent, BtnGoldComponent>();
    Types::RegisterAll<ToggleShowComponent, AdReadyShowComponent, ReplaceButton, ReplaceLb, ReplaceRichLabel>();
    Types::RegisterAll<UIPlayerBind, UIMoveBind, UIMainLevelBind, UIEffectBind, UIMessage, UIConfirmMessageBind>();
    Types::RegisterAll<UIGuideBind, UIGuideTipBind, UIGuideBtnBind, UIRectHoleBind>();
}

}  // namespace game
