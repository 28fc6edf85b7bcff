// Lines up the active children of an object in a row, a column or a grid, at the end of every frame.
#pragma once

#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/CanvasElement.h"

namespace engine {

// How the layout on the parent treats this object.
class LayoutElement : public CanvasElement {
public:
    bool Ignore = false;
    // Makes it as wide as the text of its label, as far as there is room.
    bool FitText = false;

    void Describe(Fields& fields) override;
};

class LayoutGroup : public CanvasElement {
public:
    float Spacing = 0;
    Insets Padding;
    HorizontalAlignment Align = HorizontalAlignment::Center;
    VerticalAlignment VerticalAlign = VerticalAlignment::Middle;
    // A row takes the width of its children; a column or grid takes their height.
    bool FitContent = false;

    // For code that needs the children's places before the frame ends.
    void Arrange();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Place(const std::vector<RectTransform*>& children) = 0;
    // The part of the rectangle that a block of children takes, after fitting the rectangle to it along the axis.
    Rect MakeRoom(Vec2 size, int axis);
    Vec2 AlignmentFractions() const { return {Fraction(Align), Fraction(VerticalAlign)}; }
    void PlaceIn(RectTransform& child, const Rect& cell) const;

private:
    std::vector<RectTransform*> m_Children;
};

class RowLayout : public LayoutGroup {
protected:
    void Place(const std::vector<RectTransform*>& children) override;
};

class ColumnLayout : public LayoutGroup {
protected:
    void Place(const std::vector<RectTransform*>& children) override;
};

class GridLayout : public LayoutGroup {
public:
    int Columns = 3;
    // By default the size of the first child, and `Spacing`.
    std::optional<Vec2> CellSize;
    std::optional<float> RowSpacing;

    void Describe(Fields& fields) override;

protected:
    void Place(const std::vector<RectTransform*>& children) override;
};

}  // namespace engine
