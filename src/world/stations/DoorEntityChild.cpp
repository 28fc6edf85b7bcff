/*
 * Half a second after a change of its unlock info, the door sets off the effects of the
 * ShowEffectComponents found under its root.
 */
#include "world/stations/DoorEntityChild.h"

#include "engine/animation/Tween.h"
#include "game/common/effects/ShowEffectComponent.h"

namespace game {
namespace {

constexpr float EffectDelay = 0.5f;

}  // namespace

void DoorEntityChild::OnValueChange_UnlockInfo() {
    BaseModuleChild::OnValueChange_UnlockInfo();
    Tween::After(*this, EffectDelay, {this, &DoorEntityChild::ShowEffects}).Unscaled();
}

void DoorEntityChild::ShowEffects() {
    for (const auto& effect : Root->GetComponentsInChildren<ShowEffectComponent>(Search::All))
        effect->ShowEffectEntity();
}

}  // namespace game
