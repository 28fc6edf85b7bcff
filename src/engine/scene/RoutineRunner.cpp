/*
 * Runs each routine up to its first wait when it is started, then continues it from one of two
 * passes: one for waits on time, one for the end of the frame. Stopping only marks an entry as
 * dead; the second pass ends by dropping the dead ones.
 */
#include "engine/scene/RoutineRunner.h"

#include "base/Console.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

bool IsDue(const Routine::promise_type& routine) {
    // A wait begun in this frame is not due in it, so even Seconds{0} lasts until the next.
    if (routine.Waiting == Routine::Awaits::EndOfFrame || routine.SinceFrame == Time::FrameCount()) return false;
    const bool scaled = routine.Waiting == Routine::Awaits::GameTime;
    return (scaled ? Time::PreciseNow() : Time::PreciseUnscaledNow()) >= routine.Until;
}

}  // namespace

bool RoutineRunner::Running::IsAlive() const {
    // A changed epoch in the owner ends the routines that were started under the old one.
    return Owner && Owner->m_RoutineEpoch == OwnerEpoch && !Body.m_Handle.done();
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    const RoutineId id{++m_LastId};
    // Taken before the move; it stays valid when a nested Start makes the list reallocate.
    const Routine::Handle handle = routine.m_Handle;
    m_Running.push_back({id, &owner, owner.m_RoutineEpoch, std::move(routine)});
    Resume(handle);
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    const auto found = std::ranges::find(m_Running, id, &Running::Id);
    if (found != m_Running.end()) found->Owner = nullptr;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    const auto found = std::ranges::find(m_Running, id, &Running::Id);
    return found != m_Running.end() && found->IsAlive();
}

void RoutineRunner::ResumeDue() {
    for (size_t i = 0; i < m_Running.size(); ++i) {
        const Routine::Handle routine = m_Running[i].Body.m_Handle;
        if (m_Running[i].IsAlive() && IsDue(routine.promise())) Resume(routine);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    // The count is fixed first, so a routine started during this pass that awaits EndOfFrame is
    // left for the next pass.
    for (size_t i = 0, count = m_Running.size(); i < count; ++i) {
        const Routine::Handle routine = m_Running[i].Body.m_Handle;
        if (m_Running[i].IsAlive() && routine.promise().Waiting == Routine::Awaits::EndOfFrame) Resume(routine);
    }
    DropFinished();
}

void RoutineRunner::DropFinished() {
    std::erase_if(m_Running, [](const Running& running) { return !running.IsAlive(); });
}

void RoutineRunner::Resume(Routine::Handle outermost) {
    Routine::promise_type& promise = outermost.promise();
    promise.Innermost.resume();
    // Only an exception that no routine in the chain caught gets as far as the outermost promise.
    if (promise.Fault) Guarded("Routine", [&] { std::rethrow_exception(promise.Fault); });
}

}  // namespace engine
