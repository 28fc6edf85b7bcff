/*
 * Lays out items of differing sizes in lines, either rows or columns, and sizes the scrolled
 * content to fit. SetData computes the positions first, since RefreshContentRect relies on the
 * last item placed.
 */
#include "ui/lists/GridViewAnyEntityComponent.h"

namespace game {

void GridViewAnyEntityComponent::SetData(const std::vector<IScrollGridEntityInterface*>& dataList, bool isFirst) {
    ClearAll();
    const int along = IsRows() ? 0 : 1;
    const int across = 1 - along;
    // Measured from the top left corner, so y counts downwards here.
    const Vec2 start(WidthPadding.x, HeightPadding.x);
    Vec2 at = start;
    float thickness = 0;
    for (IScrollGridEntityInterface* item : dataList) {
        const Vec2 size(item->Width(), item->Height());
        // Starts a new line if the item doesn't fit or its thickness differs from the line's. In a
        // view 500 wide, an item of 100 at 420 would end at 520 and wraps. The first item stays
        // put even if it is too large.
        if (!viewHolderDatas.empty() && (at[along] + size[along] > View->Size()[along] || size[across] != thickness)) {
            at[along] = start[along];
            at[across] += thickness + Space[across];
        }
        thickness = size[across];
        Add(*item, {at.x, -at.y});
        at[along] += size[along] + Space[along];
    }
    RefreshContentRect();
    RefershView();
    if (!isFirst) return;
    ScrollRect->SetHorizontalNormalizedPosition(1);
    ScrollRect->SetVerticalNormalizedPosition(1);
}

void GridViewAnyEntityComponent::RefreshContentRect() {
    Vec2 size = View->Size();
    // The last item is enough, as a line has one thickness. At y -300 with height 100 and padding
    // 20, the content is 420 high. An empty list keeps the view's size.
    if (!viewHolderDatas.empty()) {
        const ViewHolderData& last = *viewHolderDatas.back();
        if (IsRows()) {
            size.y = -last.LocalPos.y + last.Height + HeightPadding.y;
        } else {
            size.x = last.LocalPos.x + last.Width + WidthPadding.y;
        }
    }
    Content->SetSizeDelta(size);
}

void GridViewAnyEntityComponent::Describe(Fields& fields) {
    ScrollViewComponent::Describe(fields);
    DescribeSpacing(fields);
}

}  // namespace game
