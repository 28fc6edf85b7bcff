#include "engine/canvas/CanvasSystem.h"

#include "base/Console.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GivesWayBySliding.h"
#include "engine/canvas/GivesWayToFocus.h"
#include "engine/canvas/GivesWayToInterface.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// One pass down a canvas.
struct Walk {
    const Camera& Viewer;
    const Canvas& Root;
    CanvasPurpose Purpose;
    std::vector<CanvasItem>& Items;

    void Visit(SceneObject& node, CanvasState state, bool isInModel) const {
        const size_t first = Items.size();
        bool hasRect = false;
        bool hasModel = false;
        for (const std::unique_ptr<Component>& component : node.Components()) {
            if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) {
                if (!element->IsActiveAndEnabled()) continue;
                element->Influence(state, Purpose);
                if (Lists(*element)) Items.push_back({&Viewer, &Root, &node, element});
            } else if (dynamic_cast<const RectTransform*>(component.get())) {
                hasRect = true;
            } else if (Purpose == CanvasPurpose::Drawing) {
                hasModel |=
                    dynamic_cast<MeshRenderer*>(component.get()) || dynamic_cast<ParticleEffect*>(component.get());
            }
        }
        if (Purpose == CanvasPurpose::Drawing ? state.Alpha <= 0 : !state.BlocksRaycasts) {
            Items.resize(first);
            return;
        }
        if (Purpose == CanvasPurpose::Drawing && !isInModel && (hasModel || !hasRect)) {
            Items.push_back({&Viewer, &Root, &node, nullptr});
            isInModel = true;
        }
        for (CanvasItem& item : std::span(Items).subspan(first)) {
            item.State = state;
            if (item.Element && !item.Element->IsClipped()) item.State.Clip.reset();
        }

        const Mat4 toCanvas = state.ToCanvas;
        for (SceneObject* child : node.Children()) {
            if (!child->IsActiveSelf()) continue;
            state.ToCanvas = toCanvas * PoseMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            Visit(*child, state, isInModel);
        }
    }

    bool Lists(const CanvasElement& element) const {
        if (Purpose == CanvasPurpose::Pointing) return element.StopsPointer();
        return element.GetRole() == CanvasElement::Role::Image || element.GetRole() == CanvasElement::Role::Text;
    }
};

// A piece of the interface as large as this share of the screen is a backdrop or a dimmer, which leaves the world seen.
constexpr float BackdropShare = 0.25f;

// A piece of the interface that has faded as far as this, to let what lies under it in the world be seen, keeps no
// label off: the label is seen through it with the rest.
constexpr float SeenThroughAlpha = 0.4f;
// Faded as far as this and letting the pointer through, it has stood back for what lies under it: the markers of the
// world need not keep off it. Its words, still read, keep a label off until it has faded as far as the one above.
constexpr float StoodBackAlpha = 0.6f;

bool IsStoodBack(const CanvasState& state) {
    return state.Alpha <= StoodBackAlpha && !state.BlocksRaycasts;
}

// Labels that only touch, as far as this many screen points, are both drawn.
constexpr float LabelTouch = 4;

// Words, what takes the pointer, and what is drawn of the HUD's pills and icons. The arrows that lie over bubbles do
// not count: they are placed to keep off the interface themselves.
bool TakesPartOfScreen(const CanvasElement& element) {
    if (const auto* text = dynamic_cast<const TextGraphic*>(&element)) return !text->Text.empty() && text->Color.a > 0;
    if (const auto* image = dynamic_cast<const Image*>(&element))
        return image->StopsPointer() || (!image->OverStandingLabels && image->Color.a > 0);
    return element.StopsPointer();
}

bool IsStanding(const Canvas& canvas) {
    return canvas.Mode == CanvasMode::World && canvas.FaceCamera;
}

// Walks each outermost canvas that passes the test, once for each camera of the screen that shows it, and hands on
// what it shows.
template <class Use>
void WalkScreen(const std::vector<Canvas*>& canvases, bool (*test)(const Canvas&), std::vector<CanvasItem>& items,
                const Use& use) {
    for (const Camera* camera : Camera::All()) {
        if (camera->TargetTexture) continue;
        for (const Canvas* canvas : canvases) {
            if (!test(*canvas) || !canvas->IsOutermost() || !canvas->IsShownBy(*camera)) continue;
            items.clear();
            Walk{*camera, *canvas, CanvasPurpose::Drawing, items}.Visit(canvas->Node(), {}, false);
            use(*camera, *canvas, std::span<const CanvasItem>(items));
        }
    }
}

int DepthOf(const LayoutGroup* layout) {
    int depth = 0;
    for (const SceneObject* node = &layout->Node(); node; node = node->Parent()) ++depth;
    return depth;
}

}  // namespace

bool CanvasItem::Covers(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToPlane(screenPoint, *Viewer, *Node);
    return local && Element->Transform().LocalRect().Contains(*local) &&
           (!State.Clip || State.Clip->Contains(Vec2(State.ToCanvas * Vec4(*local, 0, 1))));
}

Vec2 CanvasItem::ScreenPointAt(Vec2 fraction) const {
    return Viewer->WorldToScreenPoint(Node->LocalToWorld(Vec3(Element->Transform().LocalRect().At(fraction), 0)));
}

Rect CanvasItem::ScreenBounds() const {
    return ScreenBoundsOf(Element->Transform().LocalRect());
}

Rect CanvasItem::ScreenBoundsOf(const Rect& local) const {
    Rect area = local.Bounds(State.ToCanvas);
    if (State.Clip) area = area.Intersection(*State.Clip);
    if (area.IsEmpty()) return {};
    Rect bounds = Rect::Nothing();
    for (const Vec2& corner : area.Corners())
        bounds = bounds.Including(Vec2(Viewer->WorldToScreenPoint(Root->Node().LocalToWorld(Vec3(corner, 0)))));
    return bounds;
}

CanvasSystem::CanvasSystem() : System(Phase::Layout) {
    SystemOf<Pointer>();
}

void CanvasSystem::Tick() {
    for (Canvas* canvas : Canvases) canvas->FollowCamera();

    // Inner layouts first: one that fits its content changes the size that the outer one works with.
    if (!std::ranges::is_sorted(Layouts, std::greater(), DepthOf))
        std::ranges::stable_sort(Layouts, std::greater(), DepthOf);
    for (LayoutGroup* layout : Layouts) layout->Arrange();
    for (GivesWayBySliding* slide : Slides) slide->Place();

    // A listener may switch a list on or off.
    for (size_t i = 0; i < Scrolls.size(); ++i)
        Guarded("Scrolling", [&] { Scrolls[i]->Advance(Time::UnscaledDelta()); });
    m_IsCoverKnown = m_IsStandingKnown = false;
    m_Foci.clear();
    m_Figures.clear();
}

Rect CanvasSystem::BoxOnScreen(const Camera& camera, const Vec3& low, const Vec3& high) {
    Rect seen = Rect::Nothing();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        seen = seen.Including(Vec2(camera.WorldToScreenPoint(point)));
    }
    return seen;
}

void CanvasSystem::Collect(const Camera& camera, CanvasPurpose purpose, std::vector<CanvasItem>& items) const {
    const size_t first = items.size();
    for (const Canvas* canvas : Canvases) {
        if (!canvas->IsShownBy(camera) || !canvas->IsOutermost()) continue;
        const CanvasState state{.SortingLayer = SortingLayerNamed(canvas->SortingLayer),
                                .SortingOrder = canvas->SortingOrder};
        const size_t before = items.size();
        Walk{camera, *canvas, purpose, items}.Visit(canvas->Node(), state, false);
        // The interface is in front of the screen's views, not of pictures drawn into textures.
        const bool isBehindInterface = purpose == CanvasPurpose::Drawing && !camera.TargetTexture;
        if (isBehindInterface && IsStanding(*canvas) && !IsDrawnStanding(camera, *canvas)) items.resize(before);
    }
    const Vec3 forward = camera.Node().Forward();
    const auto order = [&](const CanvasItem& item) {
        return std::tuple(item.State.SortingLayer, item.State.SortingOrder,
                          -glm::dot(item.Root->Node().Position(), forward));
    };
    const std::span added = std::span(items).subspan(first);
    if (!std::ranges::is_sorted(added, {}, order)) std::ranges::stable_sort(added, {}, order);
}

void CanvasSystem::CollectScreen(CanvasPurpose purpose, std::vector<CanvasItem>& items) const {
    items.clear();
    for (const Camera* camera : Camera::All()) {
        if (!camera->TargetTexture) Collect(*camera, purpose, items);
    }
}

const std::vector<Rect>& CanvasSystem::KeepsLabelsOff() const {
    if (!m_IsCoverKnown && m_CoverFrame + 1 < Time::FrameCount()) InterfaceCover();
    return m_KeepsLabelsOff;
}

const std::vector<Rect>& CanvasSystem::LastInterfaceCover() const {
    KeepsLabelsOff();
    return m_Cover;
}

const std::vector<Rect>& CanvasSystem::ArrowCover() const {
    InterfaceCover();
    return m_ArrowCover;
}

const std::vector<Rect>& CanvasSystem::InterfaceCover() const {
    if (std::exchange(m_IsCoverKnown, true)) return m_Cover;
    m_CoverFrame = Time::FrameCount();
    m_Cover.clear();
    m_ArrowCover.clear();
    m_KeepsLabelsOff.clear();
    m_LabelCover.clear();
    const auto fillsView = [](const Canvas& canvas) { return canvas.Mode == CanvasMode::Camera; };
    WalkScreen(Canvases, fillsView, m_CoverItems,
               [&](const Camera& camera, const Canvas&, std::span<const CanvasItem> items) {
                   const float backdrop = camera.PixelSize().x * camera.PixelSize().y * BackdropShare;
                   for (const CanvasItem& item : items) {
                       if (!item.Element) continue;
                       const bool isStoodBack = IsStoodBack(item.State);
                       const auto* graphic = dynamic_cast<const Graphic*>(item.Element);
                       const bool isOverLabels = graphic && graphic->OverStandingLabels && graphic->Color.a > 0;
                       if (!isOverLabels && !TakesPartOfScreen(*item.Element)) continue;
                       if (isStoodBack && item.State.Alpha <= SeenThroughAlpha) continue;
                       // Words take only the part of their box that they are drawn in: a short line in a wide box
                       // leaves the rest of it free.
                       const auto* text = dynamic_cast<const TextGraphic*>(item.Element);
                       const Rect bounds = text ? item.ScreenBoundsOf(text->InkedRect()) : item.ScreenBounds();
                       if (bounds.IsEmpty() || bounds.Width() * bounds.Height() >= backdrop) continue;
                       if (isStoodBack) {
                           m_KeepsLabelsOff.push_back(bounds);
                           continue;
                       }
                       if (!TakesPartOfScreen(*item.Element)) {
                           m_LabelCover.push_back(bounds);
                           continue;
                       }
                       m_Cover.push_back(bounds);
                       if (!graphic || !graphic->UnderArrows) m_ArrowCover.push_back(bounds);
                       if (item.State.Alpha > SeenThroughAlpha) m_KeepsLabelsOff.push_back(bounds);
                   }
               });
    m_LabelCover.insert(m_LabelCover.end(), m_KeepsLabelsOff.begin(), m_KeepsLabelsOff.end());
    return m_Cover;
}

const std::vector<Rect>& CanvasSystem::StandingLabels() const {
    if (std::exchange(m_IsStandingKnown, true)) return m_Standing;
    m_Standing.clear();
    m_StandingFates.clear();
    struct Candidate {
        const Camera* Viewer;
        const Canvas* Root;
        Rect Bounds;
        bool IsUnderPicture;
        int Precedence;
        float Distance;
    };
    std::vector<Candidate> candidates;
    WalkScreen(Canvases, IsStanding, m_StandingItems,
               [&](const Camera& camera, const Canvas& root, std::span<const CanvasItem> items) {
                   if (ShowsThroughInterface(items, false)) return m_StandingFates.push_back({&camera, &root, false});
                   Rect whole = Rect::Nothing();
                   for (const CanvasItem& item : items) {
                       const Rect bounds = item.Element ? item.ScreenBounds() : Rect{};
                       if (!bounds.IsEmpty()) whole = whole.Including(bounds);
                   }
                   // Models alone under it, which the depth of the world sorts out.
                   if (whole.IsEmpty()) return m_StandingFates.push_back({&camera, &root, true});
                   const float distance =
                       glm::dot(root.Node().Position() - camera.Node().Position(), camera.Node().Forward());
                   candidates.push_back(
                       {&camera, &root, whole, ShowsThroughInterface(items, true), root.Precedence, distance});
               });
    std::ranges::sort(candidates, {},
                      [](const Candidate& label) { return std::pair(-label.Precedence, label.Distance); });
    std::vector<const Candidate*> kept;
    for (const Candidate& label : candidates) {
        const bool isClear = std::ranges::none_of(kept, [&](const Candidate* other) {
            const Rect shared = other->Bounds.Intersection(label.Bounds);
            // Every camera here draws on the screen, so labels that two of them draw over one another clash too.
            return other->Root != label.Root && !shared.IsEmpty() &&
                   std::min(shared.Width(), shared.Height()) > LabelTouch;
        });
        if (isClear) {
            kept.push_back(&label);
            m_Standing.push_back(label.Bounds);
        }
        m_StandingFates.push_back({label.Viewer, label.Root, isClear && !label.IsUnderPicture});
    }
    return m_Standing;
}

bool CanvasSystem::IsDrawnStanding(const Camera& camera, const Canvas& canvas) const {
    StandingLabels();
    const auto found = std::ranges::find_if(
        m_StandingFates, [&](const Standing& fate) { return fate.Viewer == &camera && fate.Root == &canvas; });
    return found == m_StandingFates.end() || found->IsDrawn;
}

bool CanvasSystem::ShowsThroughInterface(std::span<const CanvasItem> items, bool isUnderPictures) const {
    InterfaceCover();
    const std::vector<Rect>& cover = isUnderPictures ? m_LabelCover : m_KeepsLabelsOff;
    return std::ranges::any_of(items, [&](const CanvasItem& item) {
        if (!item.Element) return false;
        const Rect bounds = item.ScreenBounds();
        if (bounds.IsEmpty()) return false;
        // Half a tag at the screen's edge reads as a broken one, so a label the edge would cut is not drawn either.
        const Rect screen{Vec2(0), item.Viewer->PixelSize()};
        return screen.Intersection(bounds) != bounds ||
               std::ranges::any_of(cover, [&](const Rect& part) { return !bounds.Intersection(part).IsEmpty(); });
    });
}

std::vector<std::string> CanvasSystem::VisibleTexts() const {
    std::vector<CanvasItem> items;
    CollectScreen(CanvasPurpose::Drawing, items);
    std::vector<std::string> texts;
    for (const CanvasItem& item : items) {
        const auto* label = dynamic_cast<const TextGraphic*>(item.Element);
        if (!label || label->Text.empty() || label->Color.a <= 0) continue;
        const Vec2 middle = item.ScreenPointAt(Vec2(0.5f));
        const Rect area = label->Transform().LocalRect().Bounds(item.State.ToCanvas);
        const bool isClippedAway = item.State.Clip && item.State.Clip->Intersection(area).IsEmpty();
        if (!isClippedAway && Rect{Vec2(0), item.Viewer->PixelSize()}.Contains(middle)) texts.push_back(label->Text);
    }
    return texts;
}

void RegisterCanvasTypes() {
    Types::RegisterAll<RectTransform, Canvas, CanvasGroup, RectMask, Image, Label, RichLabel, Button, Toggle, Slider,
                       GivesWayToInterface, GivesWayToFocus, GivesWayBySliding, GivesWayToFigures, ScrollRect,
                       LayoutElement, RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace engine
