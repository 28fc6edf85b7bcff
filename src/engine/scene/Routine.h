// A coroutine that a component runs over several frames:
//
//     Routine Oven::Bake() {
//         co_await Seconds{2};
//         co_await OpenDoor();  // another routine
//     }
//
// Its parameters must be values or Refs: it outlives the call that starts it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
// Both wait at least until the next frame.
struct Seconds {
    float Value;
};
struct UnscaledSeconds {
    float Value;
};

// Names a started routine, also after it has ended.
enum class RoutineId : uint64_t { None };

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Awaits { GameTime, UnscaledTime, EndOfFrame };

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct RunNested : std::suspend_always {
        Handle Nested;

        std::coroutine_handle<> await_suspend(Handle caller) noexcept;
        void await_resume() const;
    };

    struct promise_type {
        promise_type* Outermost = this;
        Handle Caller;
        std::exception_ptr Fault;

        // Kept by the outermost routine, for all those nested in it.
        Handle Innermost = Handle::from_promise(*this);
        Awaits Waiting = Awaits::GameTime;
        double Until = 0;
        int64_t SinceFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Fault = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Wait(Awaits::GameTime, 0); }
        std::suspend_always await_transform(EndOfFrame) { return Wait(Awaits::EndOfFrame, 0); }
        std::suspend_always await_transform(Seconds wait) { return Wait(Awaits::GameTime, wait.Value); }
        std::suspend_always await_transform(UnscaledSeconds wait) { return Wait(Awaits::UnscaledTime, wait.Value); }
        RunNested await_transform(Routine&& nested) { return {{}, nested.m_Handle}; }

        std::suspend_always Wait(Awaits what, float seconds);
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

}  // namespace engine
