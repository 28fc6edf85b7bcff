// The bases of bindings: components whose fields point a logic at the parts of its template.
#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "game/Prelude.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"

namespace game {

class BindSceneBehaviour : public AutoBindBehaviour {};

// A binding whose owner hears the buttons at and below it.
class UIBindSceneBehaviour : public BindSceneBehaviour {
public:
    std::vector<Ref<AutoAddListenerButton>> autoAddListenerButtonList;

    // Lists them anew, the hidden ones too, except those whose target is another binding.
    void InitButton();
};

}  // namespace game
