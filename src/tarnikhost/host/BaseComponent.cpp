/*
 * Holds the frame rate, background running, sleep setting and game speed, and drives the core from
 * the engine's frame. Each setter writes its field and the engine together, so the getters report
 * what was last applied through them. On waking, the stored values go through those same setters.
 * After that each frame adds to the play time, if the game has handed one over, and passes both
 * deltas to TarnikEntry.
 */
#include "tarnikhost/host/BaseComponent.h"

#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "tarnikhost/host/PoolComponents.h"

namespace tarnikhost {

void BaseComponent::SetFrameRate(int frameRate) {
    Engine::Current().TargetFrameRate = m_FrameRate = frameRate;
}

void BaseComponent::SetRunInBackground(bool run) {
    Engine::Current().RunInBackground = m_RunInBackground = run;
}

void BaseComponent::SetNeverSleep(bool never) {
    Engine::Current().NeverSleep = m_NeverSleep = never;
}

// A negative speed becomes 0, which IsGamePaused counts as paused.
void BaseComponent::SetGameSpeed(float speed) {
    Time::SetScale(m_GameSpeed = std::max(speed, 0.f));
}

void BaseComponent::PauseGame() {
    // Without this return a second pause would remember 0, and ResumeGame could not bring the
    // speed back. At speed 2, pausing remembers 2 and sets 0; resuming sets 2 again.
    if (IsGamePaused()) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
    if (IsGamePaused()) SetGameSpeed(m_GameSpeedBeforePause);
}

void BaseComponent::Shutdown() {
    Node().Destroy();
}

void BaseComponent::Describe(Fields& fields) {
    fields.Optional("GameSpeedBeforePause", m_GameSpeedBeforePause);
    fields.Optional("FrameRate", m_FrameRate);
    fields.Optional("GameSpeed", m_GameSpeed);
    fields.Optional("RunInBackground", m_RunInBackground);
    fields.Optional("NeverSleep", m_NeverSleep);
    fields.Optional("EditorLanguage", EditorLanguage);
}

void BaseComponent::OnWake() {
    TarnikComponent::OnWake();
    // Set before the first Info call below, so that this line already goes through the helper.
    TarnikLog::SetLogHelper(std::make_unique<DefaultLogHelper>());
    Log::Info("Engine version: {0}", Engine::Version);
    SetFrameRate(m_FrameRate);
    SetGameSpeed(m_GameSpeed);
    SetRunInBackground(m_RunInBackground);
    SetNeverSleep(m_NeverSleep);
}

void BaseComponent::OnFrame() {
    if (gamePlayTime) gamePlayTime->SetValue(gamePlayTime->Value() + Time::Delta());
    TarnikEntry::Update(Time::Delta(), Time::UnscaledDelta());
}

void BaseComponent::OnLowMemory() {
    Log::Info("Low memory reported...");
    if (const auto pools = GameEntry::GetComponent<ObjectPoolComponent>()) pools->ReleaseAllUnused();
}

}  // namespace tarnikhost
