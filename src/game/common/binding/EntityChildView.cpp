/*
 * Keeps a list of child views, which it updates in order, finds by exact type and releases
 * together. The update index is a member, so that a removal in mid-update can correct it. A view
 * is an owner too, so updating or clearing it reaches its own children.
 */
#include "game/common/binding/EntityChildView.h"

#include "base/Console.h"
#include "tarnikhost/host/Log.h"

namespace game {

void ChildViewOwner::AddChildEntity(EntityChildView& childView) {
    childViewList.push_back(&childView);
}

bool ChildViewOwner::RemoveChildEntity(EntityChildView* child) {
    const auto found = std::ranges::find(childViewList, child, &Ref<EntityChildView>::Get);
    const bool isListed = child && found != childViewList.end();
    if (isListed) {
        // The index already points past the view being updated. If it is 3 and view 1 goes, the
        // rest move down and it becomes 2, so no view is skipped.
        if (static_cast<size_t>(found - childViewList.begin()) < m_NextToUpdate) --m_NextToUpdate;
        childViewList.erase(found);
    }
    ReferencePool::Release(child);
    return isListed;
}

void ChildViewOwner::UpdateChildViews(float elapseSeconds, float realElapseSeconds) {
    for (m_NextToUpdate = 0; m_NextToUpdate < childViewList.size();) {
        if (EntityChildView* view = childViewList[m_NextToUpdate++]) view->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void ChildViewOwner::ReleaseChildViews() {
    for (size_t i = 0; i < childViewList.size(); ++i) {
        Guarded("Releasing a view", [&] { ReferencePool::ReleaseIfHeld(childViewList[i]); });
    }
    childViewList.clear();
}

void ChildViewOwner::RejectMissingResults() const {
    Log::Error("results is invalid.");
}

EntityChildView* ChildViewOwner::ChildAt(size_t index, const Type& type) const {
    EntityChildView* view = childViewList[index];
    return view && view->GetType() == type ? view : nullptr;
}

void EntityChildView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UpdateChildViews(elapseSeconds, realElapseSeconds);
}

void EntityChildView::Clear() {
    ReleaseSubscriber();
    ReleaseChildViews();
}

// Stricter than the base, which logs the error and lets the lookup return.
void EntityChildView::RejectMissingResults() const {
    throw Error("results is null");
}

}  // namespace game
