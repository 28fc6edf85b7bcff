// The sign over the player that says why a station refuses what it carries. It lives beside the player's binding, as
// its own part of the template.
#pragma once

#include <string_view>

#include "game/common/binding/BindSceneBehaviour.h"

namespace game {

class CustomLabel;

class RefusalSign : public BindSceneBehaviour {
public:
    Ref<SceneObject> Sign;
    Ref<CustomLabel> Text;

    // The text of that key over the player's head; an empty key hides the sign.
    void Show(std::string_view key);

    void Describe(Fields& fields) override;

private:
    std::string_view m_Shown;
};

}  // namespace game
