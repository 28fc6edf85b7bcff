// Measures the frame rate and, if its check is armed, lowers the resolution once when the rate stays low.
#pragma once

#include <array>

#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

class ResolutionComponent : public TarnikComponent {
public:
    // The last sample.
    float FPS() const { return f_Fps; }
    // Whether the average of the kept samples is acceptable. Those not yet taken count as 0.
    bool IsStandFPS() const;
    // Disarms the check, coarsens the physics step and scales a wide screen down.
    void CheckResolutionRatio();

    void Describe(Fields& fields) override;

protected:
    void OnWake() override;

private:
    static constexpr int fpsArrayLen = 8;
    static constexpr int standardFPS = 22;

    void OnFrame() override;
    void Sample();

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    std::array<float, fpsArrayLen> fpsArray{};
    int fpsIndex = 0;
    bool isStartCheck = false;
    float currentTime = 0;
};

}  // namespace tarnikhost
