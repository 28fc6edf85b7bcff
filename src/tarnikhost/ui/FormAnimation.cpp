/*
 * Turns a window's opening or closing type into tracks, each a start and end value for one node or
 * a fade of the form's alpha, and plays them frame by frame. Init must come first, since it stores
 * the rest poses from which TracksOf builds the Position and CustomScale tracks. CloseTracks
 * reverses what TracksOf gives, Play eases the elapsed share of animTime and hands it to Apply,
 * and Rest puts the form itself back afterwards.
 */
#include "tarnikhost/ui/FormAnimation.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace tarnikhost {
namespace {

using Kind = FormAnimation::Track::Kind;

constexpr float InitScale = 0.4f;
const Vec3 InitPos{0};

}  // namespace

void FormAnimation::Init(const WindowInfo& windowInfo, CanvasGroup& canvasGroup) {
    m_WindowInfo = &windowInfo;
    m_CanvasGroup = &canvasGroup;
    for (const CustomMovePosInfo& entry : windowInfo.PoisitionMoveList) {
        initPositions.push_back(entry.MoveNode->LocalPosition());
        initScales.push_back(entry.MoveNode->LocalScale());
    }
}

std::vector<FormAnimation::Track> FormAnimation::OpenTracks() const {
    std::vector<Track> tracks = TracksOf(m_WindowInfo->openAnimType);
    for (Track& track : tracks) {
        if (m_WindowInfo->isCustomEaseCurve) track.Curve = m_WindowInfo->OpenEasCurve;
    }
    return tracks;
}

// A close is the open backwards. What was moved leaves from wherever it is now.
std::vector<FormAnimation::Track> FormAnimation::CloseTracks() const {
    std::vector<Track> tracks = TracksOf(m_WindowInfo->closeAnimType);
    for (Track& track : tracks) {
        std::swap(track.From, track.To);
        if (track.What == Kind::FadeIn) track.What = Kind::FadeOut;
        if (track.What == Kind::Move) track.From = track.Node->LocalPosition();
        if (m_WindowInfo->closeAnimType == OpenAnimType::CustomScale) track.From = track.Node->LocalScale();
        if (track.Curve == Ease::OutBack) track.Curve = Ease::InBack;
        if (m_WindowInfo->isCustomEaseCurve) track.Curve = m_WindowInfo->CloseEasCurve;
    }
    return tracks;
}

std::vector<FormAnimation::Track> FormAnimation::TracksOf(OpenAnimType type) const {
    using enum OpenAnimType;
    SceneObject* form = &m_WindowInfo->Node();
    std::vector<Track> tracks;
    if (type == Alpha || type == ScaleAndAlpha) tracks.push_back({Kind::FadeIn});
    if (type == Scale || type == ScaleAndAlpha)
        tracks.push_back({Kind::Scale, Ease::OutBack, form, Vec3(InitScale), Vec3(1)});
    // A range test, so the side values must stay next to each other in OpenAnimType, FromTop first
    // and FromRight last.
    if (type >= FromTop && type <= FromRight)
        tracks.push_back({Kind::Move, Ease::Linear, form, InitPos + OffScreen(type), InitPos});
    if (type == Position || type == CustomScale) {
        const std::vector<Vec3>& rest = type == Position ? initPositions : initScales;
        for (size_t i = 0; i < rest.size(); ++i) {
            // Entries are matched to rest poses by index, so the list must keep the order and at
            // least the length it had in Init; at() throws on a shorter one. With CustomScale,
            // OfficePos is an offset to the scale: rest 1 and offset -0.6 start at 0.4.
            const CustomMovePosInfo& entry = m_WindowInfo->PoisitionMoveList.at(i);
            tracks.push_back({type == Position ? Kind::Move : Kind::Scale, Ease::Linear, entry.MoveNode,
                              rest[i] + entry.OfficePos, rest[i]});
        }
    }
    return tracks;
}

Vec3 FormAnimation::OffScreen(OpenAnimType side) const {
    const RectTransform& form = m_CanvasGroup->Transform();
    // Half of each size is the centre distance at which the two just stop overlapping: a form 400
    // high in a parent 1334 high moves by 867.
    const Vec2 clear = (form.Size() + form.Node().Parent()->GetComponent<RectTransform>()->Size()) / 2.f;
    switch (side) {
        case OpenAnimType::FromTop: return {0, clear.y, 0};
        case OpenAnimType::FromBottom: return {0, -clear.y, 0};
        case OpenAnimType::FromLeft: return {-clear.x, 0, 0};
        default: return {clear.x, 0, 0};
    }
}

Routine FormAnimation::Play(std::vector<Track> tracks) const {
    // A reference in the coroutine's own frame, tested after each wait, so that the loop ends
    // before touching members if the window is gone.
    const Ref<const WindowInfo> info = m_WindowInfo;
    float time = 0;
    do {
        time += Time::UnscaledDelta();
        // An animTime of 0 takes the second branch, so there is no division by zero, and the last
        // step is exactly 1.
        const float t = time < info->animTime ? time / info->animTime : 1;
        for (const Track& track : tracks) Apply(track, Eased(track.Curve, t));
        co_await NextFrame{};
    } while (info && time < info->animTime);
}

void FormAnimation::Apply(const Track& track, float progress) const {
    const Vec3 value = track.From + (track.To - track.From) * progress;
    switch (track.What) {
        case Kind::Move: track.Node->SetLocalPosition(value); break;
        case Kind::Scale: track.Node->SetLocalScale(value); break;
        case Kind::FadeIn: m_CanvasGroup->Alpha = progress; break;
        // Each step takes its share of what is left, so the form is faint well before the end.
        case Kind::FadeOut: m_CanvasGroup->Alpha -= m_CanvasGroup->Alpha * progress; break;
    }
}

void FormAnimation::Rest() const {
    m_CanvasGroup->Alpha = 1;
    m_WindowInfo->Node().SetLocalPosition(InitPos);
    m_WindowInfo->Node().SetLocalScale(Vec3(1));
}

}  // namespace tarnikhost
