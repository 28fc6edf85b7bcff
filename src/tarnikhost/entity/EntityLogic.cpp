/*
 * OnShow opens a showing and OnHide closes it. SetVisible works only in between, so m_Available is
 * set before the first call to it and cleared after the last.
 */
#include "tarnikhost/entity/EntityLogic.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "tarnikhost/entity/Entity.h"
#include "tarnikhost/host/Log.h"

namespace tarnikhost {

const std::string& EntityLogic::Name() const {
    return Node().Name;
}

void EntityLogic::SetName(std::string name) {
    Node().Name = std::move(name);
}

void EntityLogic::SetVisible(bool visible) {
    if (!m_Available) return Log::Warning("Entity '{0}' is not available.", Name());
    // Only a change reaches InternalSetVisible.
    if (std::exchange(m_Visible, visible) != visible) InternalSetVisible(visible);
}

void EntityLogic::OnInit(const UserData&) {
    m_Entity = Node().GetComponent<tarnikhost::Entity>();
}

void EntityLogic::OnShow(const UserData&) {
    m_Showing.Renew();
    m_Available = true;
    SetVisible(true);
}

void EntityLogic::OnHide(bool, const UserData&) {
    // Must come while m_Available is still true, or SetVisible would just warn and leave the
    // object active.
    SetVisible(false);
    m_Available = false;
    ReleaseSubscriber();
    m_Showing.Expire();
    Tween::KillAll(*this);
    Tween::KillAll(Node());
}

void EntityLogic::InternalSetVisible(bool visible) {
    Node().SetActive(visible);
}

}  // namespace tarnikhost
