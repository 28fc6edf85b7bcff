/*
 * Plays one clip by counting plays in Advance and marking the pose as stale, so that SamplePose
 * touches the objects only when something has changed.
 */
#include "engine/animation/ClipPlayer.h"

#include "base/Format.h"
#include "engine/animation/Clip.h"
#include "engine/content/Fields.h"

namespace engine {

void ClipPlayer::Play() {
    Interrupt();
    m_Playback = {m_Clip};
    m_IsPlaying = m_IsPoseStale = m_Clip != nullptr;
}

void ClipPlayer::Stop() {
    Interrupt();
    // An empty playback returns the objects to rest, which is needed only if there was a clip.
    m_IsPoseStale |= m_Playback.Clip != nullptr;
    m_Playback = {};
    m_IsPlaying = false;
}

void ClipPlayer::Rewind(std::string_view clipName) {
    Stop();
    // The rig must put the old clip's objects back to rest before OnWake binds it to another.
    SamplePose();
    m_ClipName = clipName;
    OnLoaded();
    OnWake();
    Play();
    m_IsPlaying = false;
}

void ClipPlayer::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields.Required("Clips", m_Clips);
    fields.Optional("Clip", m_ClipName);
    fields.Optional("PlayOnEnable", PlayOnEnable);
}

void ClipPlayer::OnLoaded() {
    if (!m_Clips) return;
    m_Clip = m_ClipName.empty() && !m_Clips->Clips.empty() ? &m_Clips->Clips.front() : m_Clips->Find(m_ClipName);
    if (!m_Clip) throw ContentError(Format("expected one of the player's clips, not '{0}'", m_ClipName));
}

void ClipPlayer::OnWake() {
    if (m_Clip) m_Rig.Bind(Node(), {&m_Clip, 1});
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (PlayOnEnable) Play();
}

void ClipPlayer::Advance(float seconds) {
    if (!m_IsPlaying) return;
    const double from = m_Playback.Plays;
    m_Playback.Plays += seconds * Speed / m_Clip->Length;
    // Settled before the events are raised, since a listener may call Play, and a later write here
    // would stop it again.
    m_IsPlaying = m_Clip->Loops || m_Playback.Plays < 1;
    m_IsPoseStale = true;
    RaiseEvents(*m_Clip, from, m_Playback.Plays);
}

void ClipPlayer::SamplePose() {
    if (std::exchange(m_IsPoseStale, false)) m_Rig.Apply({&m_Playback, 1});
}

}  // namespace engine
