// The base of every entity's behaviour. It is initialised once per object and shown many times; hiding ends its
// subscriptions, routines and tweens, so it sets those up in OnShow.
#pragma once

#include "base/UserData.h"
#include "engine/scene/Component.h"
#include "tarnikhost/events/EventSubscriber.h"

namespace tarnikhost {

class Entity;

class EntityLogic : public Component, public Subscribing {
public:
    Ref<tarnikhost::Entity> Entity() const { return m_Entity; }
    const std::string& Name() const;
    void SetName(std::string name);
    SceneObject& CachedTransform() const { return Node(); }

    // True from the show to the hide.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);

    // Lasts until the next hide. The object itself lives on to be shown as somebody else, so a late callback holds a
    // Ref to this, and a tween that the entity starts on something else is OwnedBy the entity.
    Ref<Object> ThisShowing() { return &m_Showing; }

protected:
    friend class tarnikhost::Entity;

    virtual void OnInit(const UserData& userData);
    virtual void OnRecycle() {}
    virtual void OnShow(const UserData& userData);
    virtual void OnHide(bool isShutdown, const UserData& userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    bool m_Available = false;
    bool m_Visible = false;
    Ref<tarnikhost::Entity> m_Entity;
    Object m_Showing;
};

}  // namespace tarnikhost
