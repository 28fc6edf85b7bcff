// The heartbeat: applies the application's settings, ticks the core once a frame and shuts it down at the end.
#pragma once

#include "tarnik/localization/Language.h"
#include "tarnik/variable/BindableProperty.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

class BaseComponent : public TarnikComponent {
public:
    Language EditorLanguage{};
    // The saved seconds of play, which grow from when the game hands them over.
    Ref<BindableProperty<float>> gamePlayTime;
    float GamePlayTime() const { return gamePlayTime ? gamePlayTime->Value() : 0; }

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate);
    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool run);
    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool never);

    float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return m_GameSpeed <= 0; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed() { SetGameSpeed(1); }

    void Shutdown();

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnLowMemory() override;
    void OnQuit() override { StopAllRoutines(); }
    void OnDestroy() override { TarnikEntry::Shutdown(); }

    float m_GameSpeedBeforePause = 1;
    int m_FrameRate = 60;
    float m_GameSpeed = 1;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
};

}  // namespace tarnikhost
