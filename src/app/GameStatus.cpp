/*
 * Takes the game as loading until its App exists and the loading background is inactive, and ties
 * the release of held saves to that.
 */
#include "app/GameStatus.h"

#include "app/Prelude.h"

#include "base/Console.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/Lauch.h"

namespace app {

bool IsLoading() {
    return !game::Lauch::App || game::Lauch::App->LoadingBg->IsActiveSelf();
}

void AllowSavingOnceLoaded() {
    if (!IsLoading() && Console::ErrorCount() == 0) SystemOf<Preferences>().ReleaseWrites();
}

}  // namespace app
