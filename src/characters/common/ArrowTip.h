// The wordless arrow that leads the player to a character who needs waking.
#pragma once

#include "progression/guide/GuideTipData.h"

namespace game {

class UIGuideTip;

class ArrowTip {
public:
    // Does nothing while the tip line is closed.
    void Show(const Vec3& place);
    void Hide();

private:
    Ref<GuideTipData> guideTipData;
    Ref<UIGuideTip> uiguideTip;
};

}  // namespace game
