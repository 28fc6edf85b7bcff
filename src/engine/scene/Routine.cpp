/*
 * Passes control between nested routines and keeps, in the outermost promise, what the chain waits
 * for and which routine to resume.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // An outermost routine has no caller, so control returns to whoever resumed it.
    if (!promise.Caller) return std::noop_coroutine();
    return promise.Outermost->Innermost = promise.Caller;
}

std::coroutine_handle<> Routine::RunNested::await_suspend(Handle caller) noexcept {
    promise_type& promise = Nested.promise();
    promise.Caller = caller;
    promise.Outermost = caller.promise().Outermost;
    return promise.Outermost->Innermost = Nested;
}

// An exception that ended the nested routine surfaces at the caller's co_await.
void Routine::RunNested::await_resume() const {
    if (Nested.promise().Fault) std::rethrow_exception(Nested.promise().Fault);
}

std::suspend_always Routine::promise_type::Wait(Awaits what, float seconds) {
    Outermost->Waiting = what;
    Outermost->Until = seconds + (what == Awaits::UnscaledTime ? Time::PreciseUnscaledNow() : Time::PreciseNow());
    Outermost->SinceFrame = Time::FrameCount();
    return {};
}

}  // namespace engine
