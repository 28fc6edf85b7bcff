/*
 * Arrange gathers the children that count and hands them to Place of the row, column or grid.
 * Place measures the block, lets MakeRoom fit and align it, then steps a cell through that room
 * while PlaceIn aligns each child in its cell. Rows and columns fit texts first, because the
 * measuring reads the children's current sizes.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The size of the children side by side along the axis.
Vec2 LineSize(const std::vector<RectTransform*>& children, int axis, float spacing) {
    // Sizes add up along the axis and the largest counts across it: widths 30 and 50 with a
    // spacing of 10 make 90. No children give zero.
    Vec2 size(0);
    for (const RectTransform* child : children) {
        size[axis] += child->Size()[axis] + (child == children.front() ? 0 : spacing);
        size[1 - axis] = std::max(size[1 - axis], child->Size()[1 - axis]);
    }
    return size;
}

// Gives a child that asks for it the width of its text, but no more than `most`.
void FitToText(RectTransform& child, float most) {
    const LayoutElement* element = child.Node().GetComponent<LayoutElement>();
    const TextGraphic* label = element && element->FitText ? child.Node().GetComponent<TextGraphic>() : nullptr;
    // A negative `most`, when the other children already fill the line, leaves a width of 0.
    if (label) child.SetSize({std::min(label->PreferredWidth(), std::max(most, 0.f)), child.Height()});
}

}  // namespace

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("Ignore", Ignore);
    fields.Optional("FitText", FitText);
}

void LayoutGroup::Arrange() {
    // Gathered afresh on each call, since children may have come, gone or been switched since the
    // last one.
    m_Children.clear();
    for (const SceneObject* child : Node().Children()) {
        if (!child->IsActiveSelf()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (rect && !(element && element->Ignore)) m_Children.push_back(rect);
    }
    Place(m_Children);
}

Rect LayoutGroup::MakeRoom(Vec2 size, int axis) {
    RectTransform& own = Transform();
    if (FitContent) {
        Vec2 sizeDelta = own.SizeDelta();
        // Changes the size by what is missing: a block of 90 with 20 of padding in a rectangle of
        // 100 adds 10.
        sizeDelta[axis] += (size + Padding.Total() - own.Size())[axis];
        own.SetSizeDelta(sizeDelta);
    }
    Rect room = own.LocalRect().Inset(Padding);
    // Min moves by its share of the spare space, which is negative if the block is too large, so
    // that the block then overflows. Max has to follow, as the spare is measured from the old one.
    room.Min += (room.Size() - size) * AlignmentFractions();
    room.Max = room.Min + size;
    return room;
}

void LayoutGroup::PlaceIn(RectTransform& child, const Rect& cell) const {
    // Lays the same fractional point of the child and the cell on each other. In a cell from 0 to
    // 100, a child reaching from -20 to 20 about its pivot goes to 50 at a fraction of 0.5, and to
    // 20 at 0.
    const Vec2 pivot = cell.At(AlignmentFractions()) - child.LocalRect().At(AlignmentFractions());
    child.Node().SetLocalPosition(Vec3(pivot, child.Node().LocalPosition().z));
}

void LayoutGroup::OnEnable() {
    SystemOf<CanvasSystem>().Layouts.push_back(this);
}

void LayoutGroup::OnDisable() {
    // The list holds a plain pointer, so it must not outlast the time this is enabled.
    std::erase(SystemOf<CanvasSystem>().Layouts, this);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("Spacing", Spacing);
    fields.Optional("Padding", Padding);
    fields.Optional("Align", Align);
    fields.Optional("VerticalAlign", VerticalAlign);
    fields.Optional("FitContent", FitContent);
}

void RowLayout::Place(const std::vector<RectTransform*>& children) {
    // A row that fits its content grows with its texts, so nothing limits them.
    const float width = FitContent ? std::numeric_limits<float>::infinity() : Transform().Width() - Padding.Total().x;
    for (RectTransform* child : children) {
        // What the others leave over: with 200 inside, a line of 230 and this child at 80, it may
        // take 50. Earlier children already count at their fitted widths, later ones at their
        // present widths.
        FitToText(*child, std::round(width - LineSize(children, 0, Spacing).x + child->Width()));
    }
    Rect cell = MakeRoom(LineSize(children, 0, Spacing), 0);
    for (RectTransform* child : children) {
        // As wide as the child but as high as the whole row, so lower children are aligned within
        // the row's height.
        cell.Max.x = cell.Min.x + child->Width();
        PlaceIn(*child, cell);
        cell.Min.x = cell.Max.x + Spacing;
    }
}

void ColumnLayout::Place(const std::vector<RectTransform*>& children) {
    for (RectTransform* child : children) FitToText(*child, Transform().Width() - Padding.Total().x);
    Rect cell = MakeRoom(LineSize(children, 1, Spacing), 1);
    for (RectTransform* child : children) {
        // Starts at Max.y and works down, so the first child is at the top.
        cell.Min.y = cell.Max.y - child->Height();
        PlaceIn(*child, cell);
        cell.Max.y = cell.Min.y - Spacing;
    }
}

void GridLayout::Place(const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    // Fewer children than columns narrow the grid; at least one column keeps the divisions below
    // valid without children.
    const int columns = std::max(1, std::min(Columns, count));
    const Vec2 cell = CellSize.value_or(children.empty() ? Vec2(0) : children.front()->Size());
    const Vec2 gap(Spacing, RowSpacing.value_or(Spacing));
    const Vec2 pitch = cell + gap;
    // Rows are rounded up: 7 children in 3 columns take 3. The pitch counts a gap after the last
    // cell too, which is taken off again, and the clamp keeps an empty grid from going negative.
    const Rect room = MakeRoom(glm::max(pitch * Vec2(columns, (count + columns - 1) / columns) - gap, 0.f), 1);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Only a last row that is not full is indented: with 7 in 3 columns, row 2 lacks 2 cells,
        // so a fraction of 0.5 moves it by one pitch.
        const float indent = static_cast<float>(std::max(0, (row + 1) * columns - count)) * Fraction(Align);
        const Vec2 min = Vec2(room.Min.x, room.Max.y - cell.y) + pitch * (Vec2(i % columns, -row) + Vec2(indent, 0));
        PlaceIn(*children[i], {min, min + cell});
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("Columns", Columns);
    fields.Optional("CellSize", CellSize);
    fields.Optional("RowSpacing", RowSpacing);
}

}  // namespace engine
