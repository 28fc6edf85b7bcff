/*
 * Turns the host's queued reports into the state of one frame. Tick clears what lasted a single
 * frame, then applies reports in order until one has to wait; those behind it wait too, which
 * preserves their order.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::Tick() {
    m_Mouse = {.Position = m_Mouse.Position, .IsHeld = m_Mouse.IsHeld};
    // Lifted touches go first, or the next line would make them Stationary.
    std::erase_if(m_Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : m_Touches) touch.Phase = TouchPhase::Stationary;
    while (!m_Queue.empty() && Apply(m_Queue.front())) m_Queue.pop_front();
}

bool Input::Apply(const Report& report) {
    if (report.Kind == Report::Finger) return ApplyFinger(report);
    // After a press or release even a move waits, so the position stays where the button changed.
    if (m_Mouse.WasPressed || m_Mouse.WasReleased) return false;
    if (report.Kind == Report::Cancel) return CancelAll();

    if (report.Kind == Report::MouseMove) {
        m_Mouse.Position = report.Value;
    } else if (report.Kind == Report::Wheel) {
        m_Mouse.Wheel += report.Value.y;
    } else if (const bool down = report.Kind == Report::MouseDown; down != m_Mouse.IsHeld) {
        m_Mouse.IsHeld = m_Mouse.WasPressed = down;
        m_Mouse.WasReleased = !down;
    }
    return true;
}

bool Input::ApplyFinger(const Report& report) {
    const auto touch = std::ranges::find(m_Touches, report.FingerId, &Touch::FingerId);
    if (touch == m_Touches.end()) {
        if (report.Phase == TouchPhase::Began) m_Touches.push_back({report.FingerId, report.Phase, report.Value});
        // A report for a finger that never began is dropped.
        return true;
    }
    if (touch->Phase == TouchPhase::Began || touch->IsLifted()) return false;
    touch->Phase = report.Phase;
    touch->Position = report.Value;
    return true;
}

bool Input::CancelAll() {
    // Checked before anything changes, so a waiting cancel leaves no half-cancelled state.
    if (std::ranges::count(m_Touches, TouchPhase::Began, &Touch::Phase) > 0) return false;
    for (Touch& touch : m_Touches) {
        if (!touch.IsLifted()) touch.Phase = TouchPhase::Cancelled;
    }
    m_Mouse.WasReleased = m_Mouse.WasCancelled = std::exchange(m_Mouse.IsHeld, false);
    return true;
}

}  // namespace engine
