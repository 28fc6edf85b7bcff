// The base of the core's modules, which TarnikEntry creates, updates and shuts down.
#pragma once

#include "tarnik/Prelude.h"

namespace tarnik {

class TarnikModule : public Object {
public:
    // A module with a higher one is updated earlier, and shut down earlier too.
    virtual int Priority() const { return 0; }
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace tarnik
