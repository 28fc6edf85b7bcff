// The settings on every form's template: where the form opens, and how it comes and goes.
#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/Math.h"
#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

// Each is a group of forms with a canvas of its own; a later one is drawn over an earlier one.
enum class WindowType { Normal, Modal, Coins, ModalUpCoins, Tips, System };

enum class OpenAnimType {
    None,
    Position,
    Scale,
    Alpha,
    ScaleAndAlpha,
    Custom,
    FromTop,
    FromBottom,
    FromLeft,
    FromRight,
    CustomScale
};

EnumNames NamesOf(WindowType);
EnumNames NamesOf(OpenAnimType);

struct CustomMovePosInfo {
    Ref<SceneObject> MoveNode;
    // From the node's position at rest; from its scale, for CustomScale.
    Vec3 OfficePos{0};

    void Describe(Fields& fields);
};

class WindowInfo : public Component {
public:
    // Dims and blocks everything under the form.
    bool mBlockCtrl = true;
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    bool isCustomEaseCurve = false;
    Ease OpenEasCurve = Ease::Linear;
    Ease CloseEasCurve = Ease::Linear;
    std::vector<CustomMovePosInfo> PoisitionMoveList;

    void Describe(Fields& fields) override;
};

}  // namespace tarnikhost
