// A question with two answers. Open it with a ConfirmMessage, which it then owns.
#pragma once

#include <functional>

#include "engine/canvas/Label.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"

namespace game {

// The text and the two callbacks of one question, taken from the pool by Create and given back by
// the form that shows it.
struct ConfirmMessage : IReference {
    static ConfirmMessage* Create(std::string message, std::function<void()> confirmAction,
                                  std::function<void()> cancelAction = {});
    // Empties the callbacks too, so a pooled record does not keep alive what they captured.
    void Clear() override { *this = {}; }

    std::string Message;
    std::function<void()> ConfirmAction;
    std::function<void()> CancelAction;
};

struct UIConfirmMessageBind : UIBindSceneBehaviour {
    Ref<RichLabel> lb_message;

    void Describe(Fields& fields) override { fields.Required("lb_message", lb_message); }
};

class UIConfirmMessage : public UIFormLogicBindBehaviour<UIConfirmMessageBind> {
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    ButtonRoutes Buttons() override;
    void Answer(std::function<void()> ConfirmMessage::*action);

    // Held from OnOpen to OnClose; null if the form was opened without a record.
    Ref<ConfirmMessage> m_ConfirmMessage;
};

}  // namespace game
