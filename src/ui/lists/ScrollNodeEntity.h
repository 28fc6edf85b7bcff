// The rows of scroll lists, and the slots that they are shown in. A row is a pooled entity that exists only while its
// slot is in view.
#pragma once

#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "tarnik/event/GameEventArgs.h"

namespace game {

// A slot, in the space of the list's content, whose top edge is at y = 0.
struct ViewHolderData : IReference {
    static ViewHolderData* Create(float width, float height, Vec2 position, Vec2 anchorsMin, Vec2 anchorsMax,
                                  Vec2 pivot);
    // As large as that template.
    static ViewHolderData* Create(const RectTransform& rectTransform, Vec2 position, Vec2 anchorsMin, Vec2 anchorsMax,
                                  Vec2 pivot);

    Vec2 LocalPos{0};
    Vec2 AnchorMin{0};
    Vec2 AnchorMax{0};
    Vec2 Pivot{0};
    float Width = 0;
    float Height = 0;
    int selfIndex = 0;

    // The row in it follows when the events are next handled.
    void RefreshLocalPos(Vec2 pos);
    void Clear() override { *this = {}; }
};

struct ShowScrollEntityLocalChangeEventArg : PooledEvent<ShowScrollEntityLocalChangeEventArg> {
    Ref<ViewHolderData> ViewHolder;
    auto Payload() { return std::tie(ViewHolder); }
};

// What a row is shown with. The row releases it.
struct ScrollNodeData : IReference {
    static ScrollNodeData* Create(int index, ViewHolderData& holderData, const UserData& data);

    UserData Data;
    Ref<ViewHolderData> HolderData;
    int Index = -1;

    void RefreshIndex(int index) { Index = index; }
    void Clear() override { *this = {}; }
};

void PlaceInSlot(RectTransform& row, const ViewHolderData& slot);

template <class T>
class ScrollNodeEntity : public EntiyLogicUIBindBehaviour<T> {
public:
    Ref<ScrollNodeData> Data;

protected:
    void OnInit(const UserData& userData) override {
        EntiyLogicUIBindBehaviour<T>::OnInit(userData);
        m_RectTransform = this->Node().template GetComponent<RectTransform>();
    }

    void OnShow(const UserData& userData) override {
        EntiyLogicUIBindBehaviour<T>::OnShow(userData);
        Data = &userData.Get<ScrollNodeData>();
        PlaceInSlot(*m_RectTransform, *Data->HolderData);
        this->Subscribe({this, &ScrollNodeEntity::OnEvent_ShowScrollEntityLocalChangeEventArg});
    }

    void OnHide(bool isShutdown, const UserData& userData) override {
        EntiyLogicUIBindBehaviour<T>::OnHide(isShutdown, userData);
        ReferencePool::ReleaseIfHeld(Data);
    }

    virtual void OnEvent_ShowScrollEntityLocalChangeEventArg(const ShowScrollEntityLocalChangeEventArg& e) {
        if (e.ViewHolder && e.ViewHolder == Data->HolderData)
            m_RectTransform->SetAnchoredPosition(e.ViewHolder->LocalPos);
    }

private:
    Ref<RectTransform> m_RectTransform;
};

}  // namespace game
