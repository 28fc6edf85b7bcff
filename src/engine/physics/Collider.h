// What boxes and capsules share, and the interface through which components hear of their contacts.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;

// For a component on the object of a trigger or of a capsule. All three come in the fixed step, and Stay in every
// one. Exit follows also when either side was switched off, and then reaches both.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class Collider : public Component {
public:
    Vec3 Center{0};

    void Describe(Fields& fields) override;

protected:
    Collider() = default;

    void OnDisable() override { ++m_TimesDisabled; }
    void OnDestroy() override;

private:
    friend class Physics;
    using Notice = void (TriggerListener::*)(Collider&);

    struct Listener {
        Ref<Component> Owner;
        TriggerListener* Interface;
    };

    void Notify(Notice notice, Collider& other, Search whom);
    void FindListeners();

    uint32_t m_TimesDisabled = 0;
    std::vector<Listener> m_Listeners;
    Ref<Component> m_LastComponentSeen;
};

}  // namespace engine
