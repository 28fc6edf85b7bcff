// Confetti, sparkles and smoke. An effect keeps only when it started and stopped: each particle follows from its
// number and its age, and is worked out when it is drawn. See docs/animation.md for the fields.
#pragma once

#include <vector>

#include "engine/animation/Particle.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleEffect : public Component {
public:
    int Burst = 0;
    float Rate = 0;
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = true;
    // Each particle draws these four from between x and y.
    Vec2 Lifetime{1};
    Vec2 Speed{1};
    Vec2 Size{0.2f};
    Vec2 Spin{0};
    Vec3 Direction = Axis::Up;
    float Spread = 0;
    Vec3 Area{0};
    float Gravity = 0;
    float Drag = 0;
    float Sway = 0;
    ParticleShape Shape = ParticleShape::Square;
    std::vector<Color> Colors;
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife;

    // These four cover the effects below this one too. Play starts over, except in a loop that is still emitting.
    void Play();
    // Emits no more; the particles that are out live on.
    void Stop();
    bool IsStopped() const;
    bool IsPlaying() const { return !IsStopped(); }

    void AppendParticles(std::vector<Particle>& particles) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double Age() const;
    bool HasParticles() const;
    void Start();
    void Append(std::vector<Particle>& particles, int64_t number, float age) const;

    bool m_HasStarted = false;
    double m_StartTime = 0;
    double m_EmitsFor = 0;
    uint64_t m_Seed = 0;
};

}  // namespace engine
