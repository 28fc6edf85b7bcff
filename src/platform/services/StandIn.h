// What the local stand-ins for outside services share. None of them sends anything off the machine.
#pragma once

#include <functional>
#include <string>

#include "platform/Prelude.h"

namespace platform {

class StandIn {
public:
    // How it answers from now on; tests change these.
    enum class Answer { Succeed, Refuse, Fail, Never };
    Answer Answers = Answer::Succeed;
    float Delay = 0;

protected:
    // After the delay and at least a frame, unless it never answers.
    void Reply(std::function<void()> reply) const;

    // In seconds as they really pass, at the start of a frame.
    static void After(float seconds, std::function<void()> call);

    // Puts a template of templates/services in front of everything.
    static SceneObject& ShowScreen(const std::string& name);
    static void SetText(const SceneObject& screen, std::string_view label, std::string text);
};

}  // namespace platform
