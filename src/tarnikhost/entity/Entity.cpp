/*
 * DefaultEntityHelper clones a template and puts an Entity on the clone. OnInit then finds or adds
 * the logic component that the ShowEntityInfo asks for, and the later steps are passed on to that
 * logic through Run. OnInit and OnShow unwrap the info and give the logic only the caller's own
 * user data, while OnHide passes its data on unchanged. OnInit must have attached a logic before
 * the other steps can work.
 */
#include "tarnikhost/entity/Entity.h"

#include "tarnik/utility/Cast.h"
#include "tarnikhost/entity/EntityComponent.h"

namespace tarnikhost {

// The info comes from the pool, and whoever creates it must release it.
ShowEntityInfo* ShowEntityInfo::Create(const Type* entityLogicType, SceneObject* parent,
                                       const base::UserData& userData) {
    auto* info = ReferencePool::Acquire<ShowEntityInfo>();
    info->EntityLogicType = entityLogicType;
    info->Parent = parent;
    info->UserData = userData;
    return info;
}

template <class Step>
void Entity::Run(const char* stepName, Step step) {
    RunLogicStep("Entity", m_Id, m_EntityAssetName, stepName, step);
}

Object* Entity::Handle() const {
    return &Node();
}

void Entity::OnInit(int entityId, std::string_view entityAssetName, bool isNewInstance, IEntityGroup& entityGroup,
                    const UserData& userData) {
    m_Id = entityId;
    m_EntityAssetName = entityAssetName;
    // Only a new instance takes on a group. A reused one must come back to the group it was made
    // for, or the check below stops the show.
    if (isNewInstance) m_EntityGroup = &entityGroup;
    if (m_EntityGroup != &entityGroup) return Log::Error("Entity group is inconsistent for non-new-instance entity.");

    const ShowEntityInfo* info = userData.As<ShowEntityInfo>();
    if (!info || !info->EntityLogicType) return Log::Error("Entity logic type is invalid.");
    // Done before the logic is set up, so that its OnInit already sees the requested parent.
    // Without one, the object stays where CreateEntity put it.
    if (info->Parent) Node().SetParent(info->Parent);

    const Type& logicType = *info->EntityLogicType;
    if (m_EntityLogic) {
        // A reused object with the same logic is only enabled again, as its OnInit has already
        // run. A different logic is destroyed and replaced.
        if (m_EntityLogic->GetType() == logicType) return m_EntityLogic->SetEnabled(true);
        m_EntityLogic->Destroy();
    }
    // The template may already carry the logic, in which case that component is used instead of a
    // second one.
    Component* logic = Node().GetComponent(logicType);
    m_EntityLogic = CheckedCast<EntityLogic>(logic ? logic : &Node().AddComponent(logicType));
    Run("OnInit", [&] { m_EntityLogic->OnInit(info->UserData); });
}

void Entity::OnRecycle() {
    Run("OnRecycle", [&] {
        m_EntityLogic->OnRecycle();
        m_EntityLogic->SetEnabled(false);
    });
    // Cleared last, because Run passes the id along with the step.
    m_Id = 0;
}

void Entity::OnShow(const UserData& userData) {
    Run("OnShow", [&] { m_EntityLogic->OnShow(userData.Get<ShowEntityInfo>().UserData); });
}

void Entity::OnHide(bool isShutdown, const UserData& userData) {
    Run("OnHide", [&] { m_EntityLogic->OnHide(isShutdown, userData); });
    // Moved only after the logic's OnHide, which can still see the parent it was shown under. From
    // here on the hidden object no longer depends on that parent.
    if (Node().Parent() != GroupNode) Node().SetParent(GroupNode);
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Run("OnUpdate", [&] { m_EntityLogic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

Object* DefaultEntityHelper::InstantiateEntity(const UserData& entityAsset) {
    return &Instantiate(entityAsset.Get<SceneObject>());
}

IEntity* DefaultEntityHelper::CreateEntity(Object& entityInstance, IEntityGroup& entityGroup, const UserData&) {
    auto* node = dynamic_cast<SceneObject*>(&entityInstance);
    if (!node) {
        Log::Error("Entity instance is invalid.");
        return nullptr;
    }
    const Ref<SceneObject> groupNode =
        GameEntry::GetComponent<EntityComponent>()->GetEntityGroupParent(entityGroup.Name());
    // This is a first place only: OnInit moves the object on if the show named a parent.
    node->SetParent(groupNode);
    Entity& entity = node->GetOrAddComponent<Entity>();
    entity.GroupNode = groupNode;
    return &entity;
}

void DefaultEntityHelper::ReleaseEntity(Object& entityInstance) {
    CheckedCast<SceneObject>(&entityInstance)->Destroy();
}

}  // namespace tarnikhost
