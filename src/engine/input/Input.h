// The mouse and the touch screen, as they are during this frame. Positions are in pixels from the bottom left.
#pragma once

#include <deque>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/System.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

// Only the left button counts.
struct MouseState {
    Vec2 Position;
    // Notches turned in this frame; forward is positive.
    float Wheel = 0;
    bool IsHeld = false;
    bool WasPressed = false;
    bool WasReleased = false;
    // The release came from losing the focus, not from the player.
    bool WasCancelled = false;
};

class Input : public System {
public:
    Input() : System(Phase::Input) {}

    const MouseState& Mouse() const { return m_Mouse; }
    // In the order in which they began. A lifted one is listed for one frame.
    const std::vector<Touch>& Touches() const { return m_Touches; }

    // For the host. What it reports is seen from the next frame on. Each press and each release gets a frame of its
    // own, so that the quickest tap is not lost.
    void MoveMouse(Vec2 position) { m_Queue.push_back({Report::MouseMove, position}); }
    void SetMouseButton(bool down) { m_Queue.push_back({down ? Report::MouseDown : Report::MouseUp}); }
    void TurnWheel(float notches) { m_Queue.push_back({Report::Wheel, {0, notches}}); }
    void PostTouch(int fingerId, TouchPhase phase, Vec2 position) {
        m_Queue.push_back({Report::Finger, position, fingerId, phase});
    }
    // Cancels whatever is held, as when the window loses the focus.
    void ReleaseAll() { m_Queue.push_back({Report::Cancel}); }

    void Tick() override;

private:
    struct Report {
        enum { MouseMove, MouseDown, MouseUp, Wheel, Finger, Cancel } Kind;
        Vec2 Value;
        int FingerId = 0;
        TouchPhase Phase = TouchPhase::Began;
    };

    // These return false for a report that has to wait for the next frame.
    bool Apply(const Report& report);
    bool ApplyFinger(const Report& report);
    bool CancelAll();

    std::deque<Report> m_Queue;
    MouseState m_Mouse;
    std::vector<Touch> m_Touches;
};

}  // namespace engine
