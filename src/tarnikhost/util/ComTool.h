// Odd sums and random draws that several features share.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/Rect.h"
#include "engine/canvas/Sprite.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class ComTool {
public:
    struct Range {
        float start = 0;
        float end = 0;

        float Width() const { return end - start; }
    };

    struct Line {
        Vec3 start{0};
        Vec3 direction{0};
    };

    // The place of a slot in a box that fills column by column, then row by row, then layer by layer.
    static Vec3 GetNodeInBox(int index, int allLie, int allLine, float width, float length, float height);

    // Both bounds can be drawn. The excluded values must be distinct and within them; a list is left sorted.
    static int GetRandomValue(int statrValue, int endValue, std::vector<int>& exclusionValus);
    static int GetRandomValue(int statrValue, int endValue, std::span<const int> exclusionValus);
    // The exclusions are the starts and ends of ranges, ascending and apart.
    static float GetRandomValue(float statrValue, float endValue, std::span<const float> exclusionValus);

    // The value of the section that holds `value`; the first and last sections are open-ended.
    template <class T>
    static T GetSectionValue(std::span<const float> sections, const std::vector<T>& sectionValues, float value) {
        const std::optional<size_t> index = SectionOf(sections, sectionValues.size(), value);
        return index ? sectionValues.at(*index) : T{};
    }

    static bool CheckProbability(float probability);

    // The point of the first line that is closest to the second; zero for parallel lines.
    static Vec3 GetIntersection(const Line& line1, const Line& line2, bool& isIntersecting);

    static Sprite GrayScale(const Sprite& sprite) { return sprite.Greyed(); }

private:
    static std::optional<size_t> SectionOf(std::span<const float> sections, size_t valueCount, float value);
};

struct RectExpander {
    static Rect ExpandRect(const Rect& rect, float addWidth, float addHeight, bool keepCenter = true);
};

struct DrawGizmo {
    static void DrawCircle(const Vec3& center, float radius, const Color& color, const Vec3& axis, int numSegments);
};

}  // namespace tarnikhost
