// A still mask with a hole over one control: either cut into an image, or left between four panels.
#pragma once

#include "engine/canvas/Image.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "tarnik/event/GameEventArgs.h"

namespace game {

struct ShowGuideHoleEventArg : PooledEvent<ShowGuideHoleEventArg> {
    Ref<RectTransform> RectTarget;
    auto Payload() { return std::tie(RectTarget); }
};

struct UIRectHoleBind : UIBindSceneBehaviour {
    Ref<RectTransform> rectLeft;
    Ref<RectTransform> rectRight;
    Ref<RectTransform> rectUp;
    Ref<RectTransform> rectDown;
    Ref<Image> image;

    void Describe(Fields& fields) override;
};

class UIRectHole : public UIFormLogicBindBehaviour<UIRectHoleBind> {
public:
    // With the panels, and with the image. Without a target, each hides its mask.
    void RefreshRectHole(const RectTransform* rectTarget);
    void RefreshRectHole2(const RectTransform* rectTarget);

private:
    void OnOpen(const UserData& userData) override;
};

}  // namespace game
