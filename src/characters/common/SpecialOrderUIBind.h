// The panel over a special guest: what was delivered, and the time that is left.
#pragma once

#include "game/common/binding/BindSceneBehaviour.h"
#include "ui/widgets/CustomLabel.h"
#include "ui/widgets/TextTaskImageComponent.h"

namespace game {

class SpecialOrderData;

struct SpecialOrderUIBind : BindSceneBehaviour {
    Ref<CustomLabel> lb_time;
    Ref<SceneObject> Parent;
    Ref<TextTaskImageComponent> textTaskImageComponent;

    void ShowCount(const SpecialOrderData& order);
    // For every frame: shows the panel while the order has a countdown, and finishes the order when that ends.
    void ShowCountdown(SpecialOrderData& order);

    void Describe(Fields& fields) override;
};

}  // namespace game
