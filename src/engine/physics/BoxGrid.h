// The broad phase: the enabled boxes, sorted into squares of the floor. The grid repeats, so the floor has no edge.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/BoxCollider.h"

namespace engine {

class Physics;

class BoxGrid {
public:
    struct Cells {
        glm::ivec2 First{0};
        glm::ivec2 Last{-1};

        bool operator==(const Cells&) const = default;
    };

    struct Entry {
        BoxCollider* Box;
        // What the shape was made from.
        uint32_t PoseVersion = 0;
        Vec3 Center{0};
        Vec3 Size{0};
        float ViewerReach = 0;
        float CornerRadius = 0;
        // How far behind it feet touched it, as the viewer then looked.
        float Behind = 0;

        // As bodies meet it, with its rounded corners.
        Footprint Shape;
        Cells Covered;
        uint64_t LastQuery = 0;
    };

    void Add(BoxCollider& box);
    void Remove(const BoxCollider& box);
    // Takes in the boxes that were added, moved or resized, and those whose reach changed with the viewer's way.
    void Refresh(const Physics& physics);
    // Every box that may touch the body, once. Valid until the next call.
    std::span<Entry* const> Near(const Cylinder& body);

private:
    static constexpr int Side = 32;
    static constexpr float CellSize = 3;

    static Cells CellsAround(const Vec2& center, const Vec2& reach);
    template <class Action>
    void ForEach(const Cells& cells, Action action);
    void Cover(Entry& entry, const Cells& cells);

    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::array<std::vector<Entry*>, Side * Side> m_Cells;
    std::vector<Entry*> m_Found;
    uint64_t m_Queries = 0;
};

}  // namespace engine
