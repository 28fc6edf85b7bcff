// Brings a special guest's order to the player's notice. The first of its kind gets a dialog, which starts the order
// when it is confirmed; a later one starts at once, with a glance of the camera.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class OrderHerald {
public:
    // The dialog's text keys are the literal `textStem` with _Title, _Content and _Button.
    void Announce(SceneObject& guest, bool isFirstShow, std::string_view textStem);
    // For every frame: the dialog needs the main camera, and waits while that is off or the screen is occupied.
    void Update();

private:
    Ref<SceneObject> m_AwaitsDialog;
    std::string_view m_TextStem;
};

}  // namespace game
