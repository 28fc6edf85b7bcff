/*
 * Works out where the copies of one template lie and how large the content must be. A place
 * follows from the index alone, so a removal renumbers the items and moves their slots. Changes
 * end in Refresh, which sizes the content before it shows rows, because the band in view is
 * computed from that size.
 */
#include "ui/lists/ViewListComponents.h"

namespace game {
namespace {

float LengthOf(int count, float size, float gap) {
    // Three of 100 with gaps of 10 take 320. A count of 0 would give minus one gap, so callers
    // handle empty lists first.
    return size * static_cast<float>(count) + gap * static_cast<float>(count - 1);
}

}  // namespace

void OneTemplateList::AddData(const UserData& data) {
    Append(data);
    Refresh();
}

void OneTemplateList::RemoveData(const UserData& data) {
    // Takes the first match; later items with equal data stay.
    const auto found =
        std::ranges::find_if(scrollGrideEntities, [&](const auto& item) { return item->UseData == data; });
    if (found != scrollGrideEntities.end()) {
        // Found by the item's index, so it must be taken before the erase makes `found` invalid.
        const auto holder = viewHolderDatas.begin() + (found - scrollGrideEntities.begin());
        ReferencePool::Release(*found);
        ReferencePool::Release(*holder);
        scrollGrideEntities.erase(found);
        viewHolderDatas.erase(holder);
    }
    for (int i = 0; i < Count(); ++i) {
        scrollGrideEntities[i]->RefreshIndex(i);
        viewHolderDatas[i]->RefreshLocalPos(GetLocalPos(i));
    }
    Refresh();
}

void OneTemplateList::Append(const UserData& data) {
    // Both counts are read before Add appends, so they agree on the new item's index.
    Add(*CreateItem(data, Count()), GetLocalPos(Count()));
}

void OneTemplateList::Refresh() {
    RefreshContentRect();
    RefershView();
}

void OneTemplateList::Describe(Fields& fields) {
    ScrollViewComponent::Describe(fields);
    fields.Required("ChildNode", ChildNode);
}

Vec2 VerticalList::GetLocalPos(int index) const {
    // With Top 20, height 100 and SpaceY 10, item 2 lies at -240.
    return {0, -Top - (ChildNode->Height() + SpaceY) * static_cast<float>(index)};
}

void VerticalList::RefreshContentRect() {
    const float height = Count() == 0 ? View->Height() : Top + Bottom + LengthOf(Count(), ChildNode->Height(), SpaceY);
    Content->SetSizeDelta({Content->SizeDelta().x, height});
}

void VerticalList::Describe(Fields& fields) {
    OneTemplateList::Describe(fields);
    fields.Optional("SpaceY", SpaceY);
    fields.Optional("Top", Top);
    fields.Optional("Bottom", Bottom);
}

Vec2 HorizontalList::GetLocalPos(int index) const {
    return {Left + (ChildNode->Width() + SpaceX) * static_cast<float>(index), 0};
}

void HorizontalList::RefreshContentRect() {
    const float width = Count() == 0 ? View->Width() : Left + Right + LengthOf(Count(), ChildNode->Width(), SpaceX);
    // OnWake leaves this content's anchors as they are, so the real size is set and not the delta,
    // which would differ on a stretched content.
    Content->SetSize({width, Content->Height()});
}

void HorizontalList::Describe(Fields& fields) {
    OneTemplateList::Describe(fields);
    fields.Optional("SpaceX", SpaceX);
    fields.Optional("Left", Left);
    fields.Optional("Right", Right);
}

Vec2 GridList::GetLocalPos(int index) const {
    const int line = index / PerLine();
    const int place = index % PerLine();
    const Vec2 step = (ChildNode->Size() + Space) * (IsRows() ? Vec2(place, line) : Vec2(line, place));
    return {WidthPadding.x + step.x, -HeightPadding.x - step.y};
}

void GridList::RefreshContentRect() {
    if (Count() == 0) return Content->SetSizeDelta(View->Size());
    // Rounds up: 7 items, 3 in a line, make 3 lines. Across, the content has the size of a full
    // line even if it holds fewer.
    const int lines = (Count() + PerLine() - 1) / PerLine();
    Content->SetSizeDelta(
        {WidthPadding.x + WidthPadding.y + LengthOf(IsRows() ? PerLine() : lines, ChildNode->Width(), Space.x),
         HeightPadding.x + HeightPadding.y + LengthOf(IsRows() ? lines : PerLine(), ChildNode->Height(), Space.y)});
}

void GridList::SetFirstView() {
    IsRows() ? ScrollRect->SetVerticalNormalizedPosition(1) : ScrollRect->SetHorizontalNormalizedPosition(0);
}

void GridList::Describe(Fields& fields) {
    OneTemplateList::Describe(fields);
    DescribeSpacing(fields);
    fields.Required("LieOrLineCount", LieOrLineCount);
}

}  // namespace game
