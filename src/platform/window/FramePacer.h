// Keeps the main loop to a frame rate by sleeping, and measures the frames.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class FramePacer {
public:
    FramePacer();

    // Sleeps until the next frame is due, and returns the seconds since the last. A rate below 1 means the usual one.
    float AwaitFrame(int framesPerSecond);

private:
    int64_t m_LastNanoseconds;
    std::optional<int64_t> m_DueNanoseconds;
};

}  // namespace platform
