// A label with one of four icons beside it: a price, or a reward.
#pragma once

#include "engine/canvas/Image.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

enum class ImageType { None, Gold, Diamond, Video, Other };

class TextTaskImageComponent : public Component {
public:
    // By default the first one below.
    Ref<CustomLabel> lb_Text;
    Ref<SceneObject> Gold;
    Ref<SceneObject> Diamond;
    Ref<SceneObject> Video;
    Ref<Image> Other;

    void SetMessage(std::string_view text);
    void ShowImageType(ImageType type);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
};

}  // namespace game
