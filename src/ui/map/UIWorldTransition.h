// Covers the screen between the restaurant and the map, and runs its opener's actions at the marks of its clip.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "tarnikhost/effects/AnimationEvent.h"

namespace engine {
class ClipPlayer;
}

namespace game {

// The form that it is given to owns it.
struct TransitionData : IReference {
    static TransitionData* Create(std::function<void()> action1, std::function<void()> action2,
                                  std::function<Routine()> waitIEnumerator = {});
    void Clear() override {}

    // While the screen is covered, and at the end.
    std::function<void()> action1;
    std::function<void()> action2;
    std::function<Routine()> waitIenumerator;
};

struct UIWorldTransitionBind : UIBindSceneBehaviour {};

class UIWorldTransition : public UIFormLogicBindBehaviour<UIWorldTransitionBind>, public IAnimationInter {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnModelAnimationEvent(SceneObject& animation, const std::string& arg) override;

    Ref<ClipPlayer> m_Animation;
    Ref<TransitionData> data;
};

}  // namespace game
