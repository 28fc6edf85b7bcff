// The base of every form's behaviour. It is initialised once per instance and opened many times. What an opening sets
// up (subscriptions, routines, tweens that the form owns, whatever it holds) ends with the close, and also before
// OnOpen runs again on a form that is still open.
#pragma once

#include <functional>
#include <vector>

#include "base/UserData.h"
#include "engine/scene/Component.h"
#include "tarnikhost/events/EventSubscriber.h"

namespace engine {
class RectTransform;
}

namespace tarnikhost {

class UIForm;

class UIFormLogic : public Component, public Subscribing {
public:
    Ref<tarnikhost::UIForm> UIForm() const { return m_UIForm; }
    const std::string& Name() const;
    void SetName(std::string name);
    RectTransform& FormRect() const;

    // True from the open to the end of the close animation.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);

    // Lasts until this opening ends, whereas the form lives on: a late callback holds a Ref to this.
    Ref<Object> ThisOpening() { return &m_Opening; }
    // For something that was taken for this opening: lets go of it when the opening ends, the last taken first.
    void Hold(std::function<void()> letGo) { m_Held.push_back(std::move(letGo)); }

    void CloseForm();
    void UnEventSubscriberAll() { ReleaseSubscriber(); }

protected:
    friend class tarnikhost::UIForm;

    virtual void OnInit(const UserData& userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(const UserData& userData);
    virtual void OnClose();
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible);
    // Runs at the end of the base's OnClose, and before a repeated OnOpen.
    virtual void EndOpening();

private:
    bool m_Available = false;
    bool m_Visible = false;
    bool isClosing = false;
    Ref<tarnikhost::UIForm> m_UIForm;
    Object m_Opening;
    std::vector<std::function<void()>> m_Held;
};

}  // namespace tarnikhost
