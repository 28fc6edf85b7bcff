// Lists whose rows are all copies of one template: a column, a row and a grid. A form's list is an empty subclass,
// registered so that its template can name it:
//
//     class HrScrollView : public VerticalViewListComponent<UIHrChild> {};
#pragma once

#include "ui/lists/ScrollViewComponent.h"

namespace game {

// A subclass supplies the item for some data, the place of an index and the size of the content.
// Adding data makes an item and a slot; the row comes when RefershView finds the slot in view.
class OneTemplateList : public ScrollViewComponent {
public:
    // Measured as well as copied: slots, steps and the content's length come from its size.
    Ref<RectTransform> ChildNode;

    // Replaces everything, and scrolls to the beginning.
    template <class T>
    void SetData(const std::vector<T>& dataList, bool /*isFirst*/ = true) {
        // Must come before the appends, which take the current count as the new item's index.
        ClearAll();
        for (const T& data : dataList) Append(data);
        Refresh();
        // The scroll position is a fraction of the scrollable length, so the content has its new
        // size by now.
        SetFirstView();
    }
    // Appends at the end, without scrolling to it.
    void AddData(const UserData& data);
    void RemoveData(const UserData& data);

    // Append asks for the place of an item that does not exist yet, so this must not look it up.
    virtual Vec2 GetLocalPos(int index) const = 0;
    virtual void SetFirstView() = 0;

    void Describe(Fields& fields) override;

protected:
    // Must return a new item each time, because the list releases it.
    virtual IScrollGridEntityInterface* CreateItem(const UserData& data, int index) const = 0;
    int Count() const { return static_cast<int>(scrollGrideEntities.size()); }

private:
    // Does not refresh, so that SetData lays out once for the whole batch.
    void Append(const UserData& data);
    void Refresh();
};

class VerticalList : public OneTemplateList {
public:
    float SpaceY = 0;
    float Top = 0;
    float Bottom = 0;

    Vec2 GetPivot() const override { return {0.5f, 1}; }
    Vec2 GetLocalPos(int index) const override;
    void RefreshContentRect() override;
    void SetFirstView() override { ScrollRect->SetVerticalNormalizedPosition(1); }
    void Describe(Fields& fields) override;

protected:
    // Anchors that meet make the size delta the real size, as RefreshContentRect needs.
    void OnWake() override { AnchorContent(GetPivot()); }
    // A slot's x is measured from the content's middle here, not to its left edge as IsInColumns
    // expects, so only the heights are compared.
    bool IsInView(const ViewHolderData& slot, const Rect& band) const override { return IsInRows(slot, band); }
};

class HorizontalList : public OneTemplateList {
public:
    float SpaceX = 0;
    float Left = 0;
    float Right = 0;

    Vec2 GetPivot() const override { return {0, 0.5f}; }
    Vec2 GetLocalPos(int index) const override;
    void RefreshContentRect() override;
    void SetFirstView() override { ScrollRect->SetHorizontalNormalizedPosition(0); }
    void Describe(Fields& fields) override;

protected:
    void OnWake() override { Content->SetPivot(GetPivot()); }
    // Here y is measured from the middle, which IsInRows would take for the top edge.
    bool IsInView(const ViewHolderData& slot, const Rect& band) const override { return IsInColumns(slot, band); }
};

class GridList : public OneTemplateList, public GridSpacing {
public:
    // Items in a line.
    int LieOrLineCount = 1;

    Vec2 GetPivot() const override { return {0, 1}; }
    Vec2 GetLocalPos(int index) const override;
    void RefreshContentRect() override;
    void SetFirstView() override;
    void Describe(Fields& fields) override;

protected:
    // This places the content in its parent. The slots still count from the content's top left
    // corner, as GetPivot says.
    void OnWake() override { AnchorContent(IsRows() ? Vec2(0.5f, 1) : Vec2(0, 0.5f)); }

private:
    // At least 1, since GetLocalPos and RefreshContentRect divide by it.
    int PerLine() const { return std::max(LieOrLineCount, 1); }
};

// Gives a layout rows of the class K.
template <class K, class Layout>
class ScrollViewListOneEntityComponent : public Layout {
protected:
    // A subclass with its own OnWake must call this one, or K gets no entity group and the content
    // is not set up for its layout.
    void OnWake() override {
        Lauch::Entity->AddEntityGroup<K>(&this->Content->Node());
        Layout::OnWake();
    }

    IScrollGridEntityInterface* CreateItem(const UserData& data, int index) const override {
        return ScrollDefaultEntityData<K>::Create(*this->ChildNode, data, index);
    }
};

template <class K>
using VerticalViewListComponent = ScrollViewListOneEntityComponent<K, VerticalList>;
template <class K>
using HorizontalViewListComponent = ScrollViewListOneEntityComponent<K, HorizontalList>;
template <class K>
using GridViewListComponent = ScrollViewListOneEntityComponent<K, GridList>;

}  // namespace game
