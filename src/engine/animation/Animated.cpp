/*
 * Enters the component in the animation system's list and tells the listeners on its object about
 * clip events that playback has just passed. Times are counted in laps of the clip, so 2.25 is a
 * quarter into the third lap.
 */
#include "engine/animation/Animated.h"

#include "base/Console.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Clip.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {

void Animated::Describe(Fields& fields) {
    fields.Optional("Speed", Speed);
    fields.Optional("UnscaledTime", UnscaledTime);
}

void Animated::OnEnable() {
    // The flag stays set, so enabling again does not list the component twice.
    if (!std::exchange(m_IsListed, true)) SystemOf<AnimationSystem>().m_Animated.emplace_back(this);
}

void Animated::RaiseEvents(const Clip& clip, double from, double to) {
    if (clip.Events.empty() || to <= from) return;
    const uint32_t interruptions = m_Interruptions;
    const double lastLap = clip.Loops ? std::floor(to) : 0;
    // A looping step from 0.9 to 1.2 covers laps 0 and 1: an event at 0.95 is raised in the first,
    // one at 0.1 in the second.
    for (double lap = clip.Loops ? std::floor(from) : 0; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : clip.Events) {
            // An event at the very start is due with the first step of a lap, not with the last of the one before.
            const double at = lap + event.At;
            if (event.At == 0 ? at < from || at >= to : at <= from || at > to) continue;
            // The size is read anew each time, as a listener may add or remove components.
            for (size_t i = 0; i < Node().Components().size(); ++i) {
                auto* listener = dynamic_cast<ClipEventListener*>(Node().Components()[i].get());
                if (listener) Guarded("Clip event", [&] { listener->OnClipEvent(event.Argument); });
            }
            // If a listener caused an interruption, the remaining events of this step are dropped.
            if (m_Interruptions != interruptions) return;
        }
    }
}

}  // namespace engine
