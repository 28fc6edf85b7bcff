// The base of a class that has one instance per run, made on first use.
#pragma once

#include "base/RunState.h"
#include "tarnik/Prelude.h"

namespace tarnik {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    // For the instance's user to call; Instance() does not.
    virtual void Init() {}
};

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() { return RunState<T>(); }
};

}  // namespace tarnik
