/*
 * Puts a character at its parent's origin in one costume and can make it dance. OnInit finds the
 * animator that the later calls use, OnShow takes the costume id and the dance flag from the user
 * data, and OnHide gives that data back to the reference pool.
 */
#include "progression/dress/DressClientCharacterEntity.h"

#include "engine/animation/Animator.h"
#include "progression/dress/DressObjectInfo.h"

namespace game {

DressClientCharacterData* DressClientCharacterData::Create(int dressID, bool showDance) {
    auto* data = ReferencePool::Acquire<DressClientCharacterData>();
    data->DressID = dressID;
    data->ShowDance = showDance;
    return data;
}

void DressClientCharacterEntity::ShowDressInfo(int index) {
    DressObjectInfo::ShowOnly(BindComponent->DressObjectInfos, index);
}

void DressClientCharacterEntity::ShowDressAnimation(int index) {
    animator->SetInt("ShowPost", index);
}

void DressClientCharacterEntity::OnInit(const UserData& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    animator = Node().GetComponentInChildren<Animator>();
}

void DressClientCharacterEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<DressClientCharacterData>();
    Node().SetLocalPosition(Vec3(0));
    Node().SetLocalEulerAngles(Vec3(0));
    Node().SetLocalScale(Vec3(1));
    const ClientCharacterBind& bind = *BindComponent;
    // Hidden before the costume is shown, so that an object which the costume also lists ends up
    // visible.
    for (const Ref<SceneObject>& extra : {bind.MaxObj, bind.ShoeObj, bind.Gloves, bind.Gloves2})
        extra->SetActive(false);
    // Costume id 3 shows entry 2; id 0 gives -1, which hides all the costumes.
    ShowDressInfo(Data->DressID - 1);
    if (Data->ShowDance) animator->SetTrigger("Dance");
}

void DressClientCharacterEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
}

}  // namespace game
