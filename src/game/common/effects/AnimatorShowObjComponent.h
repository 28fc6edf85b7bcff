// Switches objects on and off with the states of an animator, such as a phone that is held only during a call.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

struct AnimatorShowInfo {
    using Objects = std::vector<Ref<SceneObject>>;

    // The tag of the states that this is for.
    std::string key;
    // Switched back when the state is left.
    Objects OnlyStateShowObjList, OnlyStateHideObjList;
    // These stay as the state set them.
    Objects StateShowObjList, StateHideObjList;

    void Describe(Fields& fields);
};

// What happens in a tagged state. It acts again when the blend has ended, since the state before may undo it.
class ShowObjAnimationState : public AnimatorStateListener {
public:
    void OnStateEnter(Animator& animator, const std::string& key) override;
    void OnStateUpdate(Animator& animator, const std::string& key) override;
    void OnStateExit(Animator& animator, const std::string& key) override;

    std::vector<AnimatorShowInfo> AnimatorShowInfoList;

protected:
    ~ShowObjAnimationState() = default;

private:
    void Refresh(const std::string& key);

    bool isInTransition = false;
};

// On the animator's object.
class AnimatorShowObjComponent : public Component, public ShowObjAnimationState {
public:
    void Describe(Fields& fields) override;
};

}  // namespace game
