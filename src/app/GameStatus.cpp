#include "app/GameStatus.h"

#include "engine/scene/SceneObject.h"
#include "game/shell/Lauch.h"

namespace app {

bool IsLoading() {
    return !game::Lauch::App || game::Lauch::App->LoadingBg->IsActiveSelf();
}

}  // namespace app
