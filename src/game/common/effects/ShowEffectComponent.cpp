/*
 * Shows a particle effect at a marker's place and takes it down when it has played out.
 * ShowEffectEntity packs the marker's transform into a pooled EffectData and sends it along with
 * the request. The entity applies it in OnShow, checks on each update whether the effect is over,
 * and gives the data back in OnHide.
 */
#include "game/common/effects/ShowEffectComponent.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"

namespace game {

EffectData* EffectData::Create(const Vec3& effectPos, const Vec3& angle, const Vec3& scale) {
    EffectData* data = Create(effectPos, scale);
    data->Angle = angle;
    return data;
}

EffectData* EffectData::Create(const Vec3& effectPos, const Vec3& scale) {
    auto* data = ReferencePool::Acquire<EffectData>();
    data->Position = effectPos;
    data->Scale = scale;
    return data;
}

void EffectEntity::OnInit(const UserData& userData) {
    EntityLogic::OnInit(userData);
    m_ParticleSystem = Node().GetComponentInChildren<ParticleEffect>();
}

void EffectEntity::OnShow(const UserData& userData) {
    EntityLogic::OnShow(userData);
    m_EffectData = &userData.Get<EffectData>();
    Node().SetPosition(m_EffectData->Position);
    Node().SetLocalScale(m_EffectData->Scale);
    if (!Coincide(m_EffectData->Angle, Vec3(0))) Node().SetEulerAngles(m_EffectData->Angle);
    m_ParticleSystem->Play();
}

void EffectEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntityLogic::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(m_EffectData);
}

void EffectEntity::OnUpdate(float, float) {
    // An effect that was switched off, itself or through a parent, counts as over too.
    if (m_ParticleSystem->IsStopped() || !Node().IsActiveInHierarchy()) Lauch::Entity->HideEntity(*this);
}

void ShowEffectComponent::Describe(Fields& fields) {
    fields.Optional("ShowEffect", ShowEffect);
    fields.Optional("isSetParent", isSetParent);
    fields.Optional("IntervalTime", IntervalTime);
}

void ShowEffectComponent::OnWake() {
    for (SceneObject* child : Node().Children()) child->SetActive(false);
}

void ShowEffectComponent::ShowEffectEntity() {
    if (!ShowEffect) return Log::Warning("ShowEffect is null");
    // A call during the interval is dropped, not kept for later.
    if (keepData && keepData->Progress() < 1) return;

    SceneObject& node = Node();
    // A child takes on the marker's scale anyway, so it gets 1. With a marker scale of 2, passing
    // that on would show the effect at 4.
    EffectData* data =
        EffectData::Create(node.Position(), node.EulerAngles(), isSetParent ? Vec3(1) : node.LocalScale());
    Lauch::Entity->ShowEntity<EffectEntity>(ShowEffect->Name, isSetParent ? &node : nullptr, *ShowEffect, data);

    ReferencePool::ReleaseIfHeld(keepData);
    // With an interval of 0 no timer is made, and nothing holds back the next call.
    if (IntervalTime != 0) keepData = TimeKeepData::Create(IntervalTime, true);
}

}  // namespace game
