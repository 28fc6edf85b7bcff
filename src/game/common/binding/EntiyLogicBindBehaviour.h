// The bases of entities that reach their template through a binding and own views. Make the views in OnShow.
#pragma once

#include "game/common/binding/EntityChildView.h"
#include "tarnikhost/entity/EntityLogic.h"

namespace game {

template <class T>
class EntiyLogicBindBehaviour : public EntityLogic, public ChildViewOwner {
public:
    Ref<T> BindComponent;

protected:
    void OnInit(const UserData& userData) override {
        EntityLogic::OnInit(userData);
        BindComponent = Node().template GetComponent<T>();
    }

    void OnHide(bool isShutdown, const UserData& userData) override {
        EntityLogic::OnHide(isShutdown, userData);
        ReleaseChildViews();
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        UpdateChildViews(elapseSeconds, realElapseSeconds);
    }
};

template <class T>
class EntiyLogicUIBindBehaviour : public EntiyLogicBindBehaviour<T>, public ButtonOwner {
protected:
    void OnInit(const UserData& userData) override {
        EntiyLogicBindBehaviour<T>::OnInit(userData);
        ListenTo(*this->BindComponent);
    }
};

}  // namespace game
