/*
 * Checks in real time, at ten frames a second, how long AwaitFrame waits and which elapsed seconds
 * it returns.
 */
#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

constexpr int TenASecond = 10;

TEST(FramePacer, ShowsTheFirstFrameAtOnceAndKeepsTheBeatAfterIt) {
    const auto started = std::chrono::steady_clock::now();
    FramePacer pacer;
    EXPECT_LT(pacer.AwaitFrame(TenASecond), 0.05f);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
    EXPECT_GE(pacer.AwaitFrame(TenASecond), 0.099f);

    // A late frame is not followed by a hurried one.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The 150 ms sleep overran the 100 ms beat; the wait after it is still a full beat, not 50 ms.
    EXPECT_GE(pacer.AwaitFrame(TenASecond), 0.149f);
    EXPECT_GE(pacer.AwaitFrame(TenASecond), 0.099f);
}

}  // namespace
}  // namespace platform
