// Runs routines for code that has no component of its own, on an object that it makes for them.
#pragma once

#include "engine/scene/Component.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

struct RoutineRunner {
    class Runner : public Component {
        void OnDisable() override;
    };

    static RoutineId Start(Routine routine);
};

}  // namespace tarnikhost
