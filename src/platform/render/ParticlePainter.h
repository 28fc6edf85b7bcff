// Draws particles, all in one call and the farthest first.
#pragma once

#include <vector>

#include "engine/animation/Particle.h"
#include "platform/render/MeshProgram.h"

namespace platform {

class ParticlePainter {
public:
    ParticlePainter(std::string_view shader, DrawCounts& counts);

    void Add(const Particle& particle);
    bool IsEmpty() const { return m_Instances.empty(); }

    // Draws what was added, and forgets it.
    void Draw(const View& view);

private:
    struct Instance {
        Vec3 Position;
        Vec3 SizeAngleShape;
        PackedColor Color;
    };

    DrawCounts& m_Counts;
    Program m_Program;
    VertexArray m_Layout;
    Buffer m_Buffer;
    std::vector<Instance> m_Instances;
};

}  // namespace platform
