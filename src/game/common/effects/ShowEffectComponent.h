// One-shot particle effects, shown as pooled entities that hide themselves when they are over.
#pragma once

#include "engine/content/Template.h"
#include "game/common/TimeKeepData.h"
#include "tarnikhost/entity/EntityLogic.h"

namespace engine {
class ParticleEffect;
}

namespace game {

struct EffectData : IReference {
    static EffectData* Create(const Vec3& effectPos, const Vec3& angle, const Vec3& scale);
    static EffectData* Create(const Vec3& effectPos, const Vec3& scale = Vec3(1));
    void Clear() override {}

    Vec3 Position{0};
    Vec3 Scale{1};
    Vec3 Angle{0};
};

class EffectEntity : public EntityLogic {
private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    Ref<ParticleEffect> m_ParticleSystem;
    Ref<EffectData> m_EffectData;
};

// Marks where an effect appears. Its children are only there to be looked at while editing, and are hidden.
class ShowEffectComponent : public Component {
public:
    Template ShowEffect;
    bool isSetParent = false;
    // Seconds after one effect in which no other is shown.
    float IntervalTime = 0;

    void ShowEffectEntity();

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnDisable() override { ReferencePool::ReleaseIfHeld(keepData); }

    Ref<TimeKeepData> keepData;
};

}  // namespace game
