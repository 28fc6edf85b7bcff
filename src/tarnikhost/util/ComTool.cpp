/*
 * Calculations that keep no state between calls; only the circle reaches outside, to the Gizmos
 * system. The random draws with exclusions never retry: they draw from a range shortened by what
 * is excluded, then push the result past each gap in ascending order.
 */
#include "tarnikhost/util/ComTool.h"

#include "base/Random.h"
#include "engine/model/Gizmos.h"
#include "engine/scene/Engine.h"
#include "tarnik/utility/TarnikException.h"
#include "tarnikhost/host/Log.h"

namespace tarnikhost {

Vec3 ComTool::GetNodeInBox(int index, int allLie, int allLine, float width, float length, float height) {
    Require(allLie > 0 && allLine > 0, "A box of {0} by {1} has no slots.", allLie, allLine);
    const int perLayer = allLie * allLine;
    const int rest = index % perLayer;
    // With 3 by 2 slots to a layer, index 7 leaves rest 1: column 1, layer 1, row 0, so the place
    // is (width, height, 0).
    return Vec3(rest % allLie, index / perLayer, rest / allLie) * Vec3(width, height, length);
}

int ComTool::GetRandomValue(int statrValue, int endValue, std::vector<int>& exclusionValus) {
    std::ranges::sort(exclusionValus);
    // The upper bound of an integer draw is exclusive, hence the + 1. For 1 to 5 without 2 and 4
    // it draws 1, 2 or 3, which the loop turns into 1, 3 and 5. Unsorted exclusions would break
    // this: with 4 before 2, a drawn 3 would end on the excluded 4.
    int value = Random::Range(statrValue, endValue - static_cast<int>(exclusionValus.size()) + 1);
    for (const int excluded : exclusionValus) {
        if (value >= excluded) ++value;
    }
    return value;
}

int ComTool::GetRandomValue(int statrValue, int endValue, std::span<const int> exclusionValus) {
    // Sorting happens on a copy, so the caller's list keeps its order.
    std::vector<int> copy(exclusionValus.begin(), exclusionValus.end());
    return GetRandomValue(statrValue, endValue, copy);
}

float ComTool::GetRandomValue(float statrValue, float endValue, std::span<const float> exclusionValus) {
    const size_t count = exclusionValus.size() / 2;
    const auto range = [&](size_t i) { return Range{exclusionValus[2 * i], exclusionValus[2 * i + 1]}; };
    float excluded = 0;
    for (size_t i = 0; i < count; ++i) excluded += range(i).Width();
    // From 0 to 10 without 2 to 4, the draw covers 0 to 8, and a 5 becomes 7.
    float value = statrValue + Random::Range(0.f, endValue - statrValue - excluded);
    for (size_t i = 0; i < count; ++i) {
        if (value > range(i).start) value += range(i).Width();
    }
    return value;
}

bool ComTool::CheckProbability(float probability) {
    return Random::Range(0.f, 1.f) <= Clamp01(probability);
}

Vec3 ComTool::GetIntersection(const Line& line1, const Line& line2, bool& isIntersecting) {
    constexpr double Parallel = 1e-10;
    constexpr double Touching = 1e-5;
    const glm::dvec3 direction1(line1.direction);
    const glm::dvec3 direction2(line2.direction);
    const glm::dvec3 between = glm::dvec3(line2.start) - glm::dvec3(line1.start);
    const glm::dvec3 normal = glm::cross(direction1, direction2);
    const double squared = glm::dot(normal, normal);
    isIntersecting = false;
    if (squared < Parallel) return Vec3(0);

    // t and u are how far along each line, in multiples of its direction, the two nearest points
    // lie. Neither is limited, so the lines run on in both directions. Skew lines still give a
    // point, with isIntersecting false.
    const double t = glm::dot(glm::cross(between, direction2), normal) / squared;
    const double u = glm::dot(glm::cross(between, direction1), normal) / squared;
    isIntersecting = glm::distance(direction1 * t, between + direction2 * u) < Touching;
    return line1.start + Vec3(direction1 * t);
}

std::optional<size_t> ComTool::SectionOf(std::span<const float> sections, size_t valueCount, float value) {
    if (sections.size() != valueCount + 1) {
        Log::Error("sections length:{0} != sectionValues length:{1}+1", sections.size(), valueCount);
        return std::nullopt;
    }
    if (valueCount == 0) return std::nullopt;
    // Bounds 0, 10, 20 with two values: 10 gives index 1, -5 gives 0 and 99 gives 1, as the
    // outermost bounds are never compared.
    size_t index = 0;
    while (index + 1 < valueCount && value >= sections[index + 1]) ++index;
    return index;
}

Rect RectExpander::ExpandRect(const Rect& rect, float addWidth, float addHeight, bool keepCenter) {
    const Vec2 growth(addWidth, addHeight);
    // A rect from (0, 0) to (10, 10) that grows by (4, 2) becomes (-2, -1) to (12, 11); without
    // keepCenter, Min stays put.
    const Vec2 shift = keepCenter ? -growth / 2.f : Vec2(0);
    return {rect.Min + shift, rect.Max + growth + shift};
}

void DrawGizmo::DrawCircle(const Vec3& center, float radius, const Color& color, const Vec3& axis, int numSegments) {
    Gizmos& gizmos = SystemOf<Gizmos>();
    gizmos.Color = color;
    Vec3 spoke = Normalized(glm::cross(Axis::Up, axis));
    // Up has no cross product with an axis parallel to it, so such a circle takes its first spoke
    // from Right.
    if (spoke == Vec3(0)) spoke = Normalized(glm::cross(Axis::Right, axis));
    const auto point = [&](int i) {
        return center + glm::angleAxis(glm::radians(360.f * i / numSegments), Normalized(axis)) * spoke * radius;
    };
    for (int i = 0; i < numSegments; ++i) gizmos.DrawLine(point(i), point((i + 1) % numSegments));
}

}  // namespace tarnikhost
