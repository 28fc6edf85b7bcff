/*
 * A show reads its CoinFlyInfo from the user data, puts the icon at the start and launches
 * StartMove, which awaits FlyLeg twice, to the random middle point and on to the end, then calls
 * back and hides the entity. The routine looks up the length of each leg in m_CoinFlyInfo while it
 * flies, so the info must stay held until the flight is over.
 */
#include "tarnikhost/effects/CoinComponent.h"

#include "base/Random.h"
#include "engine/scene/Time.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnikhost/curves/BuiltInCurve.h"
#include "tarnikhost/entity/EntityComponent.h"

namespace tarnikhost {
namespace {

// Where the middle point may lie, from the start.
constexpr int DetourLeft = -200;
constexpr int DetourRight = 250;
// Both vertical bounds are positive, so the first leg raises y by at least 50 whatever the
// sideways offset.
constexpr int DetourBottom = 50;
constexpr int DetourTop = 250;

}  // namespace

// A flyTime of 1 gives 0.7 seconds to the middle point and 0.3 from there to the end.
CoinFlyInfo* CoinFlyInfo::Create(const Vec3& startPos, const Vec3& endPos, float flyTime, Arrival callback) {
    return Create(startPos, endPos, flyTime * 0.7f, flyTime * 0.3f, callback);
}

// Clear leaves the fields of a pooled info as they were, so each one is assigned here.
CoinFlyInfo* CoinFlyInfo::Create(const Vec3& startPos, const Vec3& endPos, float t1, float t2, Arrival callback) {
    auto* info = ReferencePool::Acquire<CoinFlyInfo>();
    info->StartPos = startPos;
    info->EndPos = endPos;
    info->CallBack = callback;
    info->t1 = t1;
    info->t2 = t2;
    return info;
}

// The parameters are values because the routine outlives the call to OnShow that starts it.
Routine CoinComponent::StartMove(Vec3 middle, Vec3 endPos, CoinFlyInfo::Arrival callback) {
    // Taken before the first wait, so that it stands for this flight and not for a later show of
    // the same object.
    const Ref<Object> showing = ThisShowing();
    co_await FlyLeg(Node().LocalPosition(), middle, &CoinFlyInfo::t1);
    co_await FlyLeg(middle, endPos, &CoinFlyInfo::t2);
    callback(Node());
    // The callback may have hidden the icons.
    if (showing) GameEntry::GetComponent<EntityComponent>()->HideEntity(*this);
}

void CoinComponent::OnInit(const UserData& userData) {
    EntityLogic::OnInit(userData);
    m_RectTransform = Node().GetComponent<RectTransform>();
}

void CoinComponent::OnShow(const UserData& userData) {
    EntityLogic::OnShow(userData);
    m_CoinFlyInfo = userData.As<CoinFlyInfo>();
    Node().SetLocalScale(Vec3(1));
    Node().SetLocalPosition(Vec3(0));
    m_RectTransform->SetAnchoredPosition(m_CoinFlyInfo->StartPos);
    const int dx = Random::Range(DetourLeft, DetourRight);
    const int dy = Random::Range(DetourBottom, DetourTop);
    // The local position is read after the anchored one is set, so the offset counts from the
    // start of the flight.
    StartRoutine(StartMove(Node().LocalPosition() + Vec3(dx, dy, 0), m_CoinFlyInfo->EndPos, m_CoinFlyInfo->CallBack));
}

void CoinComponent::OnHide(bool isShutdown, const UserData& userData) {
    // The base class ends the flight first, since FlyLeg reads the info in every frame.
    EntityLogic::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(m_CoinFlyInfo);
}

Routine CoinComponent::FlyLeg(Vec2 from, Vec2 to, float CoinFlyInfo::*duration) {
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::InOutSine);
    for (float timer = Time::Delta();; timer += Time::Delta()) {
        const float seconds = (*m_CoinFlyInfo).*duration;
        // Tested before the division, so a leg of zero seconds lands at once. With 0.6 seconds and
        // frames of 0.25, the timer reads 0.25, 0.5 and 0.75, and the third step sets the exact
        // target.
        const bool isThere = timer >= seconds;
        m_RectTransform->SetAnchoredPosition(isThere ? to : Lerp(from, to, curve.Evaluate(timer / seconds)));
        if (isThere) co_return;
        co_await NextFrame{};
    }
}

}  // namespace tarnikhost
