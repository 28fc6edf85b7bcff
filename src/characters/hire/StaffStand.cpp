#include "characters/hire/StaffStand.h"

#include <array>

#include "base/RunState.h"
#include "characters/common/PathMove.h"
#include "engine/content/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "world/WorldEntity.h"

namespace game {
namespace {

// What a character who stands still may still drift in a frame as his walk settles.
constexpr float StillDrift = 0.005f;

// Across the viewer's sight first, so that the two are seen side by side; then slantwise; then in front or behind.
constexpr std::array AsideTurns{0.f, 180.f, 45.f, 135.f, -45.f, -135.f, 90.f, -90.f};

struct Stands {
    std::vector<StaffStand*> Shown;
    int64_t Rests = 0;
};

Vec2 Turned(Vec2 way, float degrees) {
    const float angle = glm::radians(degrees);
    return {way.x * std::cos(angle) - way.y * std::sin(angle), way.x * std::sin(angle) + way.y * std::cos(angle)};
}

}  // namespace

void StaffStand::Place() {
    const SceneObject& character = *Node().Parent();
    const Vec2 ahead = OnFloor(character.Forward());
    const Vec2 toward = SystemOf<Physics>().TowardViewer;
    // With nobody watching yet there is no across: he steps straight back from the station.
    Vec2 side = glm::length(toward) > 0 ? Vec2(toward.y, -toward.x) : -ahead;
    if (glm::dot(side, ahead) > 0) side = -side;
    m_Aside = Vec3(side.x, 0, side.y) * Distance;
    m_IsCashier = m_Claims = true;
}

void StaffStand::Describe(Fields& fields) {
    fields.Optional("Distance", Distance);
    fields.Optional("Reach", Reach);
    fields.Optional("Width", Width);
    fields.Optional("Settle", Settle);
    fields.Optional("Speed", Speed);
}

void StaffStand::OnEnable() {
    RunState<Stands>().Shown.push_back(this);
}

// A character comes back from its pool as somebody else.
void StaffStand::OnDisable() {
    std::erase(RunState<Stands>().Shown, this);
    m_IsCashier = m_Claims = false;
    m_Last.reset();
    m_Still = 0;
    m_RestOrder = 0;
    m_Shown = Vec3(0);
    m_Spot.reset();
    Node().SetLocalPosition(Vec3(0));
}

void StaffStand::OnLateFrame() {
    const Vec3 place = Node().Parent()->Position();
    const bool walks = m_Last && glm::distance(*m_Last, place) > StillDrift;
    m_Last = place;
    if (walks) {
        m_Still = 0;
        m_RestOrder = 0;
        m_Spot.reset();
    } else {
        m_Still += Time::Delta();
        if (!m_RestOrder && (m_Claims || m_Still >= Settle)) m_RestOrder = ++RunState<Stands>().Rests;
    }

    Vec3 spot = place;
    if (m_RestOrder) {
        spot = Spot(place);
        const Ref<WorldEntity> world = m_IsCashier ? WorldEntity::Current() : nullptr;
        const Ref<SceneObject> player = world ? world->PlayerNode() : nullptr;
        if (player && glm::distance(OnFloor(player->Position()), OnFloor(place)) < Reach) spot = place + m_Aside;
        m_Spot = spot;
    }
    const Vec3 goal = spot - place;
    const float left = glm::distance(m_Shown, goal), step = Speed * Time::Delta();
    m_Shown = left <= step ? goal : m_Shown + (goal - m_Shown) * (step / left);
    Node().SetPosition(place + m_Shown);
}

Vec3 StaffStand::Spot(const Vec3& place) const {
    const auto isClear = [&](const Vec3& spot) {
        return std::ranges::none_of(RunState<Stands>().Shown, [&](const StaffStand* other) {
            return other != this && other->m_Spot && other->GoesBefore(*this) &&
                   glm::distance(OnFloor(*other->m_Spot), OnFloor(spot)) < Width;
        });
    };
    if (isClear(place)) return place;
    const Vec2 toward = SystemOf<Physics>().TowardViewer;
    const Vec2 across = glm::length(toward) > 0 ? Vec2(toward.y, -toward.x) : Vec2(1, 0);
    // In a narrow aisle where others already stand aside, the free floor is farther along it.
    for (const float steps : {1.f, 2.f}) {
        for (const float turn : AsideTurns) {
            const Vec2 way = Turned(across, turn) * (Distance * steps);
            const Vec3 spot = place + Vec3(way.x, 0, way.y);
            if (isClear(spot) && IsFreeFloor(place, spot)) return spot;
        }
    }
    return place;
}

bool StaffStand::GoesBefore(const StaffStand& other) const {
    if (!m_RestOrder || !other.m_RestOrder) return m_RestOrder != 0;
    if (m_Claims != other.m_Claims) return m_Claims;
    return m_RestOrder < other.m_RestOrder;
}

bool StaffStand::IsFreeFloor(const Vec3& place, const Vec3& spot) const {
    const NavGrid* grid = SystemOf<Navigation>().Grid();
    if (!grid) return true;
    // Every half step on the way too, so that he does not slide through a counter's end to the floor beyond it.
    const int checks = static_cast<int>(std::ceil(2 * glm::distance(place, spot) / Distance));
    for (int check = 1; check <= checks; ++check) {
        const NavCell& cell = grid->Cell(grid->NodeAt(glm::mix(place, spot, static_cast<float>(check) / checks)));
        if (!cell.Walkable || cell.Tag == static_cast<uint8_t>(Lane::Chairs)) return false;
    }
    return true;
}

}  // namespace game
