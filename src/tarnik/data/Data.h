// The base of a data module: one long-lived object per concern of the game. All are initialised, then all are loaded.
#pragma once

#include <string>

#include "tarnik/Prelude.h"

namespace tarnik {

class Data : public Object {
public:
    virtual std::string Name() const { return GetType().FullName; }

    virtual void Init() = 0;
    virtual void Load() = 0;
    virtual void Shutdown() = 0;
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    // The module sets it, in Load or later, to be updated every frame.
    bool IsLoaded = false;
};

}  // namespace tarnik
