// The frame's time. It stands still within a frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds since the last frame: scaled, and as they really passed.
    static float Delta() { return s_Now.Delta; }
    static float UnscaledDelta() { return s_Now.UnscaledDelta; }
    // Seconds since the engine started.
    static float Now() { return static_cast<float>(s_Now.Elapsed); }
    static float UnscaledNow() { return static_cast<float>(s_Now.UnscaledElapsed); }
    static double PreciseNow() { return s_Now.Elapsed; }
    static double PreciseUnscaledNow() { return s_Now.UnscaledElapsed; }
    static int64_t FrameCount() { return s_Now.Frame; }

    // Takes effect with the next frame.
    static float Scale() { return s_Now.Scale; }
    static void SetScale(float scale) { s_Now.Scale = scale; }

    // The physics step. Every run begins with the default.
    static constexpr float DefaultFixedDelta = 0.02f;
    static inline float FixedDelta = DefaultFixedDelta;
    // After a stall the game goes on from where it was rather than leaping.
    static constexpr float LongestDelta = 1.f / 3;

private:
    friend class Engine;

    struct State {
        float Delta = 0;
        float UnscaledDelta = 0;
        double Elapsed = 0;
        double UnscaledElapsed = 0;
        int64_t Frame = 0;
        float Scale = 1;
    };

    static State s_Now;
};

}  // namespace engine
