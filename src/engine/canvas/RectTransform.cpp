/*
 * Places an interface rectangle from its anchors, pivot, size delta and anchored position. On
 * loading, a written size and margin are first turned into a pivot and a size delta. After that
 * the setters change their value and end in Place, which writes the object's local position,
 * rebuilds the rectangle and, if that changed, places the loaded children again. m_AnchorPoint
 * stays as the last Place left it, so that a move made through the object itself still reads back
 * as an anchored position.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/content/Fields.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view Name;
    Anchors Value;
};

const AnchorPreset AnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// Only the direct parent counts: below an object without a RectTransform the result is null, and
// the anchors then refer to an empty rectangle.
Ref<RectTransform> RectAbove(const SceneObject& node) {
    return node.Parent() ? node.Parent()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void ReadValue(Anchors& value, const ContentNode& node, const ReadContext&) {
    if (node.IsList()) {
        const Vec4 corners = node.AsVec4();
        value = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    const AnchorPreset* preset = std::ranges::find(AnchorPresets, node.Text(), &AnchorPreset::Name);
    if (preset == std::end(AnchorPresets)) node.FailExpecting("an anchor such as center, top-left or stretch-bottom");
    value = preset->Value;
}

void ReadValue(Insets& value, const ContentNode& node, const ReadContext&) {
    // Two numbers are the horizontal and the vertical sides: 10, 20 gives 10 left and right, 20
    // top and bottom.
    const Vec4 sides = node.IsList() && node.Items().size() == 2 ? Vec4(node.AsVec2(), node.AsVec2()) : node.AsVec4();
    value = {sides.x, sides.y, sides.z, sides.w};
}

void RectTransform::Describe(Fields& fields) {
    // The object may have been moved since, and a copy takes what is listed here.
    if (m_IsLoaded) m_AnchoredPosition = AnchoredPosition();
    fields.Optional("anchor", m_Anchors);
    fields.Optional("pivot", m_Pivot);
    fields.Optional("at", m_AnchoredPosition);
    fields.Optional("size", m_WrittenSize);
    fields.Optional("margin", m_WrittenMargin);
    fields.Optional("sizeDelta", m_SizeDelta);
}

void RectTransform::OnLoaded() {
    m_IsLoaded = true;
    m_Parent = RectAbove(Node());
    // Resolving sets the size delta, which Describe lists, so a copy does not add the margin and
    // the local position a second time.
    if (!m_SizeDelta) ResolveShorthand();
    Place(m_AnchoredPosition);
}

void RectTransform::ResolveShorthand() {
    // Without a written pivot the object hangs by its anchor, so top-right puts its top right
    // corner there; a stretched axis takes the middle instead.
    Vec2 pivot = m_Pivot.value_or(m_Anchors.Min);
    Vec2 sizeDelta = m_WrittenSize;
    m_AnchoredPosition += Vec2(Node().LocalPosition());
    for (int axis = 0; axis < 2; ++axis) {
        if (m_Anchors.Min[axis] == m_Anchors.Max[axis]) continue;
        if (!m_Pivot) pivot[axis] = 0.5f;
        sizeDelta[axis] = -m_WrittenMargin.Total()[axis];
        // Margins of 10 left and 30 right with a pivot of 0.5 give a size delta of -40 and a shift
        // of 10 - 20 = -10. In a parent 400 wide the rectangle then runs from 10 to 370.
        m_AnchoredPosition[axis] += m_WrittenMargin.Lower()[axis] + sizeDelta[axis] * pivot[axis];
    }
    m_Pivot = pivot;
    m_SizeDelta = sizeDelta;
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    m_Parent = RectAbove(Node());
    // A kept world pose has already changed the local position, so the offset is measured from the
    // new parent's anchor point; otherwise the old offset is carried over.
    Place(keptWorldPose ? Vec2(Node().LocalPosition()) - AnchorPoint() : AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    // Unless the object was moved, the position reads back exactly as it was written.
    const Vec2 position(Node().LocalPosition());
    return position == m_AnchorPoint + m_AnchoredPosition ? m_AnchoredPosition : position - m_AnchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place(position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_Anchors = {min, max};
    // This still measures from the m_AnchorPoint of the last Place, so the old offset survives the
    // new anchors.
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Place(AnchoredPosition());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_SizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_SizeDelta = max - min;
    Place(min + SizeDelta() * Pivot());
}

void RectTransform::Stretch() {
    m_Anchors = {Vec2(0), Vec2(1)};
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::Place(Vec2 anchoredPosition) {
    m_AnchoredPosition = anchoredPosition;
    m_AnchorPoint = AnchorPoint();
    Node().SetLocalPosition(Vec3(m_AnchorPoint + m_AnchoredPosition, Node().LocalPosition().z));

    m_Size = Span() + SizeDelta();
    const Rect rect{-m_Size * Pivot(), m_Size * (1.f - Pivot())};
    // The rectangle is relative to the pivot, so a mere move leaves it equal and ends here; the
    // children move along in their parent's space.
    if (std::exchange(m_Rect, rect) == rect) return;
    for (const SceneObject* child : Node().Children()) {
        RectTransform* inner = child->GetComponent<RectTransform>();
        if (!inner || !inner->m_IsLoaded) continue;
        inner->m_Parent = this;
        inner->Place(inner->AnchoredPosition());
    }
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(m_Rect.Corners(), corners.begin(),
                           [this](Vec2 corner) { return Node().LocalToWorld(Vec3(corner, 0)); });
    return corners;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera& camera) const {
    return ScreenToPlane(screenPoint, camera, Node()).value_or(Vec2(0));
}

}  // namespace engine
