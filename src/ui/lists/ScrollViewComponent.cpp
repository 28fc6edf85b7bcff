/*
 * Decides which rows of a list exist. Each scroll turns the scroller's position into a band of the
 * content, and each item is shown or hidden as its slot meets that band. Items and slots are two
 * vectors matched by index, so whatever changes one must change the other before the next
 * RefershView.
 */
#include "ui/lists/ScrollViewComponent.h"

namespace game {

void ScrollViewComponent::RefershView() {
    const Vec2 view = View->Size();
    const Vec2 position = ScrollRect->NormalizedPosition();
    // The vertical position is 1 at the top. With content 1000 high and a view of 400, position 1
    // gives the band 0 to -400, and position 0 gives -600 to -1000.
    const Vec2 scrolled = (Content->Size() - view) * Vec2(position.x, 1 - position.y);
    const Rect band{{scrolled.x, -scrolled.y - view.y}, {scrolled.x + view.x, -scrolled.y}};
    for (size_t i = 0; i < scrollGrideEntities.size(); ++i) {
        ViewHolderData& slot = *viewHolderDatas.at(i);
        IsInView(slot, band) ? scrollGrideEntities[i]->ShowEntity(*Content, slot)
                             : scrollGrideEntities[i]->HideEntity();
    }
}

bool ScrollViewComponent::IsInRows(const ViewHolderData& slot, const Rect& band) {
    // LocalPos.y is the slot's top edge here. A slot that just touches the band is out.
    return slot.LocalPos.y > band.Min.y && slot.LocalPos.y - slot.Height < band.Max.y;
}

// Up to one slot beyond the right edge counts too.
bool ScrollViewComponent::IsInColumns(const ViewHolderData& slot, const Rect& band) {
    // With a band from 0 to 300 and slots 100 wide, one at 350 is in and one at 400 is out.
    return slot.LocalPos.x + slot.Width > band.Min.x && slot.LocalPos.x - slot.Width < band.Max.x;
}

void ScrollViewComponent::ClearEntity() {
    // The vector is emptied first, so nothing that runs during a release finds a released item in
    // it.
    for (auto& item : std::exchange(scrollGrideEntities, {})) ReferencePool::ReleaseIfHeld(item);
}

void ScrollViewComponent::ClearViewHolderData() {
    for (auto& holder : std::exchange(viewHolderDatas, {})) ReferencePool::ReleaseIfHeld(holder);
}

void ScrollViewComponent::ClearAll() {
    ClearViewHolderData();
    ClearEntity();
}

void ScrollViewComponent::Add(IScrollGridEntityInterface& item, Vec2 position) {
    scrollGrideEntities.push_back(&item);
    viewHolderDatas.push_back(
        ViewHolderData::Create(item.Width(), item.Height(), position, GetAnchorsMin(), GetAnchorsMax(), GetPivot()));
}

void ScrollViewComponent::AnchorContent(Vec2 point) const {
    // Read first, because new anchors can change the size of a stretched rectangle. Once the
    // anchors meet, the size delta is the size.
    const Vec2 size = Content->Size();
    Content->SetPivot(point);
    Content->SetAnchors(point, point);
    Content->SetSizeDelta(size);
    Content->SetAnchoredPosition(Vec2(0));
}

void ScrollViewComponent::Describe(Fields& fields) {
    fields.Optional("ScrollRect", ScrollRect);
    fields.Optional("Content", Content);
    fields.Optional("View", View);
}

void ScrollViewComponent::OnLoaded() {
    // The scroller comes first, as the other two defaults are taken from it.
    if (!ScrollRect) ScrollRect = Node().GetComponent<engine::ScrollRect>();
    if (!Content) Content = ScrollRect->Content;
    if (!View) View = ScrollRect->Viewport ? ScrollRect->Viewport.Get() : &ScrollRect->Transform();
}

void ScrollViewComponent::OnEnable() {
    ScrollRect->ValueChanged.Add({this, &ScrollViewComponent::OnScroll});
}

void ScrollViewComponent::OnDisable() {
    if (ScrollRect) ScrollRect->ValueChanged.Remove({this, &ScrollViewComponent::OnScroll});
}

void GridSpacing::DescribeSpacing(Fields& fields) {
    fields.Optional("Space", Space);
    fields.Optional("WidthPadding", WidthPadding);
    fields.Optional("HeightPadding", HeightPadding);
    fields.Optional("Orientation", Orientation);
}

}  // namespace game
