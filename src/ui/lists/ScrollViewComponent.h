// The base of lists that keep a slot for every item, but a row only for those in view.
#pragma once

#include <vector>

#include "engine/canvas/ScrollRect.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "ui/lists/ScrollNodeEntity.h"

namespace game {

// How the lines of a grid run. One of rows scrolls up and down.
enum class GridEnum { Horizontal, Vertical };

inline EnumNames NamesOf(GridEnum) {
    return NameTable<GridEnum::Horizontal, GridEnum::Vertical>();
}

// An item of a list. Releasing it hides its row.
class IScrollGridEntityInterface : public IReference {
public:
    UserData UseData;

    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // Each does nothing if the row is in that state already.
    virtual void ShowEntity(RectTransform& content, ViewHolderData& viewholderData) = 0;
    virtual void HideEntity() = 0;
    virtual void RefreshIndex(int /*index*/) {}
};

// An item whose row is a T, copied from a template.
template <class T>
class ScrollDefaultEntityData : public IScrollGridEntityInterface {
public:
    static ScrollDefaultEntityData* Create(RectTransform& copyNode, const UserData& useData, int index) {
        auto* item = ReferencePool::Acquire<ScrollDefaultEntityData>();
        item->childNode = &copyNode;
        item->UseData = useData;
        item->Index = index;
        item->AssetName = TypeOf<T>().Name;
        return item;
    }

    int Index = 0;
    // Hidden rows of the same name are used again.
    std::string AssetName;

    float Width() const override { return childNode->Width(); }
    float Height() const override { return childNode->Height(); }

    void ShowEntity(RectTransform& content, ViewHolderData& viewholderData) override {
        if (m_entity) return;
        m_entity = Lauch::Entity->ShowEntity<T>(AssetName, &content.Node(), childNode->Node(),
                                                ScrollNodeData::Create(Index, viewholderData, UseData));
    }

    void HideEntity() override {
        if (T* row = std::exchange(m_entity, nullptr)) Lauch::Entity->HideEntity(*row);
    }

    void RefreshIndex(int index) override {
        Index = index;
        if (m_entity) m_entity->Data->RefreshIndex(index);
    }

    void Clear() override {
        childNode = nullptr;
        UseData = nullptr;
        HideEntity();
    }

private:
    Ref<RectTransform> childNode;
    Ref<T> m_entity;
};

class ScrollViewComponent : public Component {
public:
    // By default the scroller on the same object, its content and its viewport.
    Ref<engine::ScrollRect> ScrollRect;
    Ref<RectTransform> Content;
    Ref<RectTransform> View;

    const std::vector<Ref<ViewHolderData>>& Holders() const { return viewHolderDatas; }

    virtual Vec2 GetAnchorsMin() const { return GetPivot(); }
    virtual Vec2 GetAnchorsMax() const { return GetPivot(); }
    virtual Vec2 GetPivot() const = 0;
    virtual void RefreshContentRect() = 0;
    // Shows the rows of the slots in view, and hides the others.
    virtual void RefershView();
    virtual void OnScroll(Vec2 /*scrollPosition*/) { RefershView(); }
    virtual void ClearEntity();
    virtual void ClearAll();
    void ClearViewHolderData();

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    // The band is the part of the content that the viewport shows.
    virtual bool IsInView(const ViewHolderData& slot, const Rect& band) const {
        return IsInRows(slot, band) && IsInColumns(slot, band);
    }
    static bool IsInRows(const ViewHolderData& slot, const Rect& band);
    static bool IsInColumns(const ViewHolderData& slot, const Rect& band);

    // Appends an item, which the list then owns, in a slot of its size.
    void Add(IScrollGridEntityInterface& item, Vec2 position);
    void AnchorContent(Vec2 point) const;

    // Item i is shown in slot i.
    std::vector<Ref<ViewHolderData>> viewHolderDatas;
    std::vector<Ref<IScrollGridEntityInterface>> scrollGrideEntities;
};

// The gaps and paddings of a grid.
struct GridSpacing {
    // Between columns, and between rows.
    Vec2 Space{0};
    // Left and right; top and bottom.
    Vec2 WidthPadding{0};
    Vec2 HeightPadding{0};
    GridEnum Orientation = GridEnum::Horizontal;

    bool IsRows() const { return Orientation == GridEnum::Horizontal; }
    void DescribeSpacing(Fields& fields);
};

}  // namespace game
