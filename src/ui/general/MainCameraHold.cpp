#include "ui/general/MainCameraHold.h"

#include "base/RunState.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

struct Holders {
    // Null if it was already off when the first of them opened.
    Ref<Camera> SwitchedOff;
    int Count = 0;
};

void LetGo() {
    Holders& holders = RunState<Holders>();
    if (--holders.Count > 0) return;
    if (holders.SwitchedOff) holders.SwitchedOff->Node().SetActive(true);
    holders.SwitchedOff = nullptr;
}

}  // namespace

void MainCameraHold::For(UIFormLogic& form) {
    Holders& holders = RunState<Holders>();
    if (holders.Count++ == 0) {
        holders.SwitchedOff = Camera::Main();
        if (holders.SwitchedOff) holders.SwitchedOff->Node().SetActive(false);
    }
    form.Hold(LetGo);
}

}  // namespace game
