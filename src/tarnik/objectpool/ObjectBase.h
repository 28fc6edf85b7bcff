// What an object pool holds: a thing that is expensive to make, under a name by which it can be asked for again.
#pragma once

#include <string>
#include <string_view>

#include "base/Clock.h"
#include "tarnik/reference/IReference.h"

namespace tarnik {

class ObjectBase : public IReference {
public:
    const std::string& Name() const { return m_Name; }
    Ref<Object> Target() const { return m_Target; }

    // Lets a subclass veto its release.
    virtual bool CustomCanReleaseFlag() const { return true; }
    void Clear() override;
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // Destroys the target.
    virtual void Release(bool isShutdown) = 0;

    // A locked object is never released; of the others, those with a lower priority go first.
    bool Locked = false;
    int Priority = 0;
    Ticks LastUseTime = 0;

protected:
    void Initialize(std::string_view name, Object* target, bool locked = false, int priority = 0);
    void Initialize(Object* target) { Initialize({}, target); }

private:
    std::string m_Name;
    Ref<Object> m_Target;
};

}  // namespace tarnik
