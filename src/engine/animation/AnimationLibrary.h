// Reads each clip file and each animator once, and keeps them for everything that plays them.
#pragma once

#include <map>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/System.h"

namespace engine {

class AnimationLibrary : public System {
public:
    AnimationLibrary() : System(Phase::Never) {}

    // The source is the path of a file, or its content written in place.
    const ClipSet& Clips(const ContentNode& source);
    const AnimatorController& Controller(const ContentNode& source);

private:
    std::map<uint64_t, ClipSet> m_Clips;
    std::map<uint64_t, AnimatorController> m_Controllers;
    TextMap<int> m_PathIds;
};

}  // namespace engine
