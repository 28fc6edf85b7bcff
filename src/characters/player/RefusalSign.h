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

    // The text of that key over the player's head, once he has stood a moment, `seconds` having passed since the last
    // call and `isStill` telling whether he stood since: one who only passes through a station's ring with what it
    // does not take, as along the bin's on his way round it, is told nothing. Once shown it stays while the key does.
    // An empty key hides the sign.
    void Show(std::string_view key, bool isStill, float seconds);

    void Describe(Fields& fields) override;

private:
    std::string_view m_Shown;
    float m_StillFor = 0;
};

}  // namespace game
