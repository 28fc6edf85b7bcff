#include "platform/window/FramePacer.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

constexpr int UsualRate = 60;
constexpr int64_t NanosecondsPerSecond = std::nano::den;

int64_t Now() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FramePacer::FramePacer() : m_LastNanoseconds(Now()) {}

float FramePacer::AwaitFrame(int framesPerSecond) {
    // A late frame moves the beat: hurrying to catch up would only be seen as a second stutter. The first is due at
    // once, since nothing was shown before it.
    const int64_t period = NanosecondsPerSecond / (framesPerSecond > 0 ? framesPerSecond : UsualRate);
    m_DueNanoseconds = m_DueNanoseconds ? std::max(*m_DueNanoseconds + period, Now()) : Now();
    std::this_thread::sleep_for(std::chrono::nanoseconds(*m_DueNanoseconds - Now()));
    const int64_t now = Now();
    return static_cast<float>(now - std::exchange(m_LastNanoseconds, now)) / NanosecondsPerSecond;
}

}  // namespace platform
