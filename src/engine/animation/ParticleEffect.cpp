/*
 * Works particles out from the clock instead of stepping them. Start records the time, how long to
 * emit and a fresh seed; AppendParticles finds which particle numbers can still be out, and Append
 * rebuilds each from seed, number and age. The random draws are repeated on every call, so a
 * particle keeps its looks from frame to frame only while the order of the draws and the fields
 * stay the same. AnimationSystem lists an effect between OnEnable and OnDisable.
 */
#include "engine/animation/ParticleEffect.h"

#include <limits>
#include <numbers>

#include "base/Random.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float SwayRate = 5;

// Goes on while the visitor returns true, and tells whether it always did.
template <class Visitor>
bool VisitEffects(const SceneObject& root, Visitor visitor) {
    return root.Visit(Search::ActiveOnly, [&](const SceneObject& node) {
        return std::ranges::all_of(node.Components(), [&](const auto& component) {
            auto* effect = dynamic_cast<ParticleEffect*>(component.get());
            return !effect || visitor(*effect);
        });
    });
}

// Spreads the factors evenly over a life, which must lie from 0 to 1: with {0, 1, 0}, a life of
// 0.25 falls halfway between the first two and gives 0.5.
float FactorAt(const std::vector<float>& factors, float life) {
    if (factors.empty()) return 1;
    const float place = life * static_cast<float>(factors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], glm::fract(place));
}

Vec3 WithinCone(const Vec3& axis, float degrees, RandomSource& random) {
    // Drawing the height along the axis evenly, rather than the angle, spreads the headings evenly
    // over the cap of the sphere. 0 degrees gives the axis itself and 180 the whole sphere.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.f);
    const float aside = std::sqrt(std::max(0.f, 1 - along * along));
    const float around = random.Range(0.f, FullTurn);
    return Quat(Axis::Up, Normalized(axis)) * Vec3(aside * std::cos(around), along, aside * std::sin(around));
}

}  // namespace

void ParticleEffect::Play() {
    VisitEffects(Node(), [](ParticleEffect& effect) {
        effect.Start();
        return true;
    });
}

void ParticleEffect::Stop() {
    VisitEffects(Node(), [](ParticleEffect& effect) {
        // The min keeps a Stop that comes after the emission has ended from lengthening it.
        effect.m_EmitsFor = std::min(effect.m_EmitsFor, effect.Age());
        return true;
    });
}

bool ParticleEffect::IsStopped() const {
    return !HasParticles() && VisitEffects(Node(), [](const ParticleEffect& effect) { return !effect.HasParticles(); });
}

void ParticleEffect::AppendParticles(std::vector<Particle>& particles) const {
    if (!HasParticles()) return;
    const double age = Age();
    for (int i = 0; i < Burst; ++i) Append(particles, i, static_cast<float>(age));
    if (Rate <= 0) return;
    // Streamed particle i leaves at i / Rate seconds. With Rate 10, lifetimes up to 1 and an age
    // of 3, only 20 to 30 can be out. Rounding down may let in a dead one, which Append drops.
    const auto oldest = static_cast<int64_t>(std::max(1.0, (age - std::max(Lifetime.x, Lifetime.y)) * Rate));
    const auto youngest = static_cast<int64_t>(std::min(age, m_EmitsFor) * Rate);
    for (int64_t i = oldest; i <= youngest; ++i)
        Append(particles, Burst + i, static_cast<float>(age - i / double(Rate)));
}

void ParticleEffect::Describe(Fields& fields) {
    fields.Optional("Burst", Burst);
    fields.Optional("Rate", Rate);
    fields.Optional("Duration", Duration);
    fields.Optional("Loop", Loop);
    fields.Optional("PlayOnEnable", PlayOnEnable);
    fields.Optional("Lifetime", Lifetime);
    fields.Optional("Speed", Speed);
    fields.Optional("Size", Size);
    fields.Optional("Spin", Spin);
    fields.Optional("Direction", Direction);
    fields.Optional("Spread", Spread);
    fields.Optional("Area", Area);
    fields.Optional("Gravity", Gravity);
    fields.Optional("Drag", Drag);
    fields.Optional("Sway", Sway);
    fields.Optional("Shape", Shape);
    fields.Optional("Colors", Colors);
    fields.Optional("SizeOverLife", SizeOverLife);
    fields.Optional("AlphaOverLife", AlphaOverLife);
}

void ParticleEffect::OnEnable() {
    SystemOf<AnimationSystem>().m_Effects.push_back(this);
    if (PlayOnEnable) Start();
}

void ParticleEffect::OnDisable() {
    std::erase(SystemOf<AnimationSystem>().m_Effects, this);
    // Start ignores a loop that is still emitting, so without this a loop enabled again would go
    // on with its old start time and seed.
    m_HasStarted = false;
}

double ParticleEffect::Age() const {
    return Time::PreciseNow() - m_StartTime;
}

// Goes by the longest lifetime, so it can stay true for a while after the last particle has gone.
bool ParticleEffect::HasParticles() const {
    return m_HasStarted && Age() < (Rate > 0 ? m_EmitsFor : 0) + std::max(Lifetime.x, Lifetime.y);
}

void ParticleEffect::Start() {
    if (!IsActiveAndEnabled() || (m_HasStarted && std::isinf(m_EmitsFor))) return;
    m_HasStarted = true;
    m_StartTime = Time::PreciseNow();
    // Without a Rate the time stays finite even with Loop set, so Start can run a mere burst
    // again.
    m_EmitsFor = Loop && Rate > 0 ? std::numeric_limits<double>::infinity() : Duration;
    m_Seed = SystemOf<AnimationSystem>().m_Seeds.Next();
}

void ParticleEffect::Append(std::vector<Particle>& particles, int64_t number, float age) const {
    RandomSource random(RandomSource(m_Seed + number).Next());
    const auto draw = [&](const Vec2& range) { return random.Range(range.x, range.y); };
    const float life = std::max(age, 0.f) / draw(Lifetime);
    // Written this way round so that NaN, from no age over no lifetime, is dropped too.
    if (!(life < 1)) return;

    // Braces make the draws run from left to right; as arguments in round brackets their order
    // would be unspecified.
    Vec3 place{draw({-Area.x, Area.x}), draw({-Area.y, Area.y}), draw({-Area.z, Area.z})};
    const Vec3 heading = WithinCone(Direction, Spread, random);
    // How far a unit of starting speed, and a unit of steady pull, have carried it against the drag.
    const float coasted = Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
    // This is coasted summed up over the age. With Drag 1 and age 1, coasted is about 0.632 and
    // fallen 0.368, against 1 and 0.5 without drag.
    const float fallen = Drag > 0 ? (age - coasted) / Drag : age * age / 2;
    place += heading * (draw(Speed) * coasted) - Axis::Up * (Gravity * fallen);
    const float phase = draw({0, FullTurn});
    // The sine is 0 at birth, so a particle starts from its drawn place and then swings along one
    // level line.
    place += Vec3(std::cos(phase), 0, std::sin(phase)) * (Sway * std::sin(age * SwayRate));

    const float size = draw(Size) * FactorAt(SizeOverLife, life) * std::abs(Node().WorldScale().x);
    const float angle = Spin == Vec2(0) ? 0 : phase + glm::radians(draw(Spin)) * age;
    Color color = Colors.empty() ? Color{} : Colors[random.Range(0, static_cast<int>(Colors.size()))];
    color.a *= FactorAt(AlphaOverLife, life);
    // The place is in the object's space until here, so particles that are out follow the object
    // when it moves.
    particles.push_back({Node().LocalToWorld(place), size, angle, color, Shape, Node().Layer, &Node()});
}

}  // namespace engine
