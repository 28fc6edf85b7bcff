/*
 * Counts frames into samples and, while armed and past the settling time, compares the average of
 * the last eight with the standard. The first average below it triggers CheckResolutionRatio,
 * which clears the arming flag, so the reduction is tried once per arming. Sampling goes on either
 * way.
 */
#include "tarnikhost/resolution/ResolutionComponent.h"

#include <numeric>

#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace tarnikhost {
namespace {

// Loading is over by then, and no longer weighs on the average.
constexpr float SettlingSeconds = 10;
constexpr int ReducedWidth = 720;
constexpr float ReducedFixedDelta = 0.04f;

}  // namespace

bool ResolutionComponent::IsStandFPS() const {
    // The samples must total at least 176, which is 8 times 22.
    return std::accumulate(fpsArray.begin(), fpsArray.end(), 0.f) / fpsArrayLen >= standardFPS;
}

void ResolutionComponent::CheckResolutionRatio() {
    isStartCheck = false;
    // Applied before the width test, so a narrow screen gets the coarser step too.
    Time::FixedDelta = ReducedFixedDelta;

    Screen& screen = SystemOf<Screen>();
    if (screen.Width() <= ReducedWidth) return;
    const float scale = static_cast<float>(screen.Width()) / ReducedWidth;
    // Keeps the aspect ratio: 1440 by 2560 has scale 2 and becomes 720 by 1280.
    const int height = static_cast<int>(1 / scale * static_cast<float>(screen.Height()));
    if (screen.Height() <= height) return;
    Log::Info("reduce ResolutionRatio width:{0} height:{1}", ReducedWidth, height);
    screen.SetResolution(ReducedWidth, height);
}

void ResolutionComponent::Describe(Fields& fields) {
    fields.Optional("isStartCheck", isStartCheck);
}

void ResolutionComponent::OnWake() {
    TarnikComponent::OnWake();
    const Screen& screen = SystemOf<Screen>();
    Log::Info("now ResolutionRatio width:{0} height:{1}", screen.Width(), screen.Height());
}

void ResolutionComponent::OnFrame() {
    Sample();
    if (!isStartCheck || currentTime <= SettlingSeconds) {
        currentTime += Time::Delta();
    } else if (!IsStandFPS()) {
        CheckResolutionRatio();
    }
}

void ResolutionComponent::Sample() {
    ++i_Frames;
    const float now = Time::UnscaledNow();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // 12 frames in 0.6 seconds give 20. The exchange also restarts the count.
    f_Fps = static_cast<float>(std::exchange(i_Frames, 0)) / (now - f_LastInterval);
    f_LastInterval = now;
    fpsArray[fpsIndex] = f_Fps;
    fpsIndex = (fpsIndex + 1) % fpsArrayLen;
}

}  // namespace tarnikhost
