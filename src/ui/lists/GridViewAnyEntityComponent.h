// A list of items of any size and kind, in reading order. A line ends where the next item does not fit, or differs in
// size across the line. Its user adds the entity groups of the rows.
#pragma once

#include "ui/lists/ScrollViewComponent.h"

namespace game {

class GridViewAnyEntityComponent : public ScrollViewComponent, public GridSpacing {
public:
    // The list takes the items. With `isFirst` it scrolls to the top.
    void SetData(const std::vector<IScrollGridEntityInterface*>& dataList, bool isFirst);

    Vec2 GetPivot() const override { return {0, 1}; }
    void RefreshContentRect() override;
    void Describe(Fields& fields) override;

private:
    void OnWake() override { AnchorContent({0.5f, 1}); }
};

}  // namespace game
