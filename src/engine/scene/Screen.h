// The picture that the cameras draw into. Screen points are its pixels, from the bottom left.
#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/scene/System.h"

namespace engine {

class Screen : public System {
public:
    static constexpr glm::ivec2 ReferenceSize{750, 1334};

    Screen() : System(Phase::Never) {}

    int Width() const { return Pixels().x; }
    int Height() const { return Pixels().y; }
    Vec2 Size() const { return Pixels(); }

    // From now on the picture has no more pixels than this, and is stretched to the window.
    void SetResolution(int width, int height) { m_Limit = glm::max(glm::ivec2(width, height), 1); }

    // For the host: how many pixels the window has for the picture.
    void SetNativeSize(int width, int height) { m_Native = glm::max(glm::ivec2(width, height), 1); }

private:
    glm::ivec2 Pixels() const { return m_Limit && m_Limit->x < m_Native.x ? *m_Limit : m_Native; }

    glm::ivec2 m_Native = ReferenceSize;
    std::optional<glm::ivec2> m_Limit;
};

}  // namespace engine
