/*
 * Makes the pooled records of a scroll list, the slots and what their rows are shown with, and
 * seats a row in its slot. A slot that moves fires an event, and a shown row follows if the slot
 * is its own, so a slot needs no link to its row.
 */
#include "ui/lists/ScrollNodeEntity.h"

#include "base/RunState.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

struct HolderSerial {
    int Index = 0;
};

}  // namespace

ViewHolderData* ViewHolderData::Create(float width, float height, Vec2 position, Vec2 anchorsMin, Vec2 anchorsMax,
                                       Vec2 pivot) {
    auto* holder = ReferencePool::Acquire<ViewHolderData>();
    holder->LocalPos = position;
    holder->AnchorMin = anchorsMin;
    holder->AnchorMax = anchorsMax;
    holder->Pivot = pivot;
    holder->Width = width;
    holder->Height = height;
    // The counter runs across the slots of all lists. A slot taken from the pool again gets a new
    // number.
    holder->selfIndex = RunState<HolderSerial>().Index++;
    return holder;
}

ViewHolderData* ViewHolderData::Create(const RectTransform& rectTransform, Vec2 position, Vec2 anchorsMin,
                                       Vec2 anchorsMax, Vec2 pivot) {
    return Create(rectTransform.SizeDelta().x, rectTransform.SizeDelta().y, position, anchorsMin, anchorsMax, pivot);
}

void ViewHolderData::RefreshLocalPos(Vec2 pos) {
    // RemoveData calls this for all slots that remain. Those before the gap have not moved and
    // fire nothing.
    if (Coincide(Vec3(pos, 0), Vec3(LocalPos, 0))) return;
    LocalPos = pos;
    Lauch::Event->Fire(this, ShowScrollEntityLocalChangeEventArg::Create(this));
}

ScrollNodeData* ScrollNodeData::Create(int index, ViewHolderData& holderData, const UserData& data) {
    auto* node = ReferencePool::Acquire<ScrollNodeData>();
    node->Index = index;
    node->HolderData = &holderData;
    node->Data = data;
    return node;
}

void PlaceInSlot(RectTransform& row, const ViewHolderData& slot) {
    row.Node().SetLocalPosition(Vec3(0));
    row.Node().SetLocalScale(Vec3(1));
    // The anchored position runs from the anchors to the pivot, so both are set before it.
    row.SetAnchors(slot.AnchorMin, slot.AnchorMax);
    row.SetPivot(slot.Pivot);
    row.SetAnchoredPosition(slot.LocalPos);
}

}  // namespace game
