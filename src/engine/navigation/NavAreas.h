// The components that shape the path grid: the floor that it covers, and the areas painted on it.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavGrid.h"
#include "engine/scene/Component.h"

namespace engine {

// The rectangle that a scan covers: centred on its object, at its object's height, along the world's axes.
class NavFloor : public Component {
public:
    Vec2 Size{60, 60};
    float CellSize = 0.25f;
    // How far paths keep from solids.
    float Clearance = 0.25f;

    void Describe(Fields& fields) override;
};

// A polygon on the floor that changes the cells in it while it is enabled.
class NavArea : public Component {
public:
    // Brings the grid up to date after the area was changed or moved. Doing it again changes nothing.
    void Apply();

    // In the object's own space.
    virtual std::vector<Vec3> Outline() const = 0;
    virtual void Paint(NavCell& cell) const = 0;

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    std::vector<Vec2> m_Applied;
};

// Gives the cells under a box a tag, which each walker may price for itself. Where two overlap, the later one wins.
class NavTagArea : public NavArea {
public:
    int Tag = 1;
    Vec3 Center{0};
    Vec3 Size{1};
    // Cuts the box's corners as far as a box grown round its corners by this much reaches: a margin kept round a solid
    // by what comes no nearer to it than a disc does is as wide at its corners as along its sides, and no wider.
    float Rounding = 0;

    std::vector<Vec3> Outline() const override;
    void Paint(NavCell& cell) const override { cell.Tag = static_cast<std::uint8_t>(Tag); }
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
};

// Makes its cells costlier for everybody. The penalties of different areas add up.
class PenaltyArea : public NavArea {
public:
    int Penalty = 0;
    std::vector<Vec3> Points;

    std::vector<Vec3> Outline() const override { return Points; }
    void Paint(NavCell& cell) const override { cell.Penalty += Penalty; }
    void Describe(Fields& fields) override;
};

}  // namespace engine
