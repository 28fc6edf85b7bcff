// Lets a form, an entity or a view answer its buttons, by the names of their objects:
//
//     ButtonRoutes Buttons() override { return {{"btn_Get", {this, &UIGift::Claim}}, {"btn_Ad", [this] { Watch(2); }}};
//     }
#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/canvas/Button.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "tarnik/reference/ReferencePool.h"

namespace game {

struct ButtonRoute {
    std::string_view Name;
    Delegate<void()> Action;
};
using ButtonRoutes = std::vector<ButtonRoute>;

// Raised before a click reaches its owner. The rules for interstitial ads count these.
Signal<>& ButtonPressed();

// Calls an action with a parameter at each click, until it is released.
template <class T>
class ParamButtionListener : public IReference {
public:
    static ParamButtionListener* Create(Button& btn, Delegate<void(T)> targetAction, T param) {
        auto* listener = ReferencePool::Acquire<ParamButtionListener>();
        listener->_btn = &btn;
        listener->_targetAction = targetAction;
        listener->_param = std::move(param);
        // A click that is under way still reaches a listener that an earlier one released.
        listener->_listener = [self = Ref(listener)] {
            if (self && self->_targetAction) self->_targetAction(self->_param);
        };
        btn.Clicked.Add(listener->_listener);
        return listener;
    }

    void Unregister() {
        if (_btn) _btn->Clicked.Remove(_listener);
        *this = {};
    }
    void Clear() override { Unregister(); }

private:
    Ref<Button> _btn;
    Delegate<void()> _listener;
    Delegate<void(T)> _targetAction;
    T _param{};
};

class ButtonOwner {
public:
    virtual ~ButtonOwner() = default;

protected:
    virtual ButtonRoutes Buttons() { return {}; }
    // Follows the route of that name, and warns if there is none. Override it when the button itself matters.
    virtual void OnClick(const std::string& name, Button& btnNode);

    // The listeners last until they are released, or as long as the buttons.
    void ListenTo(UIBindSceneBehaviour& bind);
    void ReleaseButtonListeners();
    // Counts the press and calls OnClick, whatever the button's listener type.
    virtual void RouteClick(Ref<AutoAddListenerButton> button);

private:
    std::vector<Ref<ParamButtionListener<Ref<AutoAddListenerButton>>>> paramButtionListenerList;
};

}  // namespace game
