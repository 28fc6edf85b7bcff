#include "platform/services/StandIn.h"

#include "base/Console.h"
#include "engine/canvas/Label.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace platform {
namespace {

// Unlike a tween, a reply belongs to no object of the scene and outlasts them all.
struct PendingReplies : System {
    PendingReplies() : System(Phase::Services) {}

    void Tick() override {
        // The count is fixed before the first call runs, as calls may queue others. At 5.0,
        // entries for 4.9 and 5.0 count as one, so a delay of 0 still waits for a later tick.
        const auto end = Calls.lower_bound(Time::PreciseUnscaledNow());
        for (auto count = std::distance(Calls.begin(), end); count > 0; --count) {
            Guarded("Service", Calls.extract(Calls.begin()).mapped());
        }
    }

    std::multimap<double, std::function<void()>> Calls;
};

}  // namespace

void StandIn::Reply(std::function<void()> reply) const {
    // Never drops the reply for good, while calls made through After still run.
    if (Answers != Answer::Never) After(Delay, std::move(reply));
}

void StandIn::After(float seconds, std::function<void()> call) {
    SystemOf<PendingReplies>().Calls.emplace(Time::PreciseUnscaledNow() + seconds, std::move(call));
}

SceneObject& StandIn::ShowScreen(const std::string& name) {
    return Instantiate(Engine::Current().Content().Prototype("templates/services/" + name));
}

void StandIn::SetText(const SceneObject& screen, std::string_view label, std::string text) {
    screen.FindBelow(label)->GetComponent<TextGraphic>()->Text = std::move(text);
}

}  // namespace platform
