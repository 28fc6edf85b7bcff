/*
 * A show wraps its arguments in a ShowEntityInfo, passes that through the entity module and
 * returns the logic of the entity that comes back. The name of the logic's type serves as the
 * group name in each call. OnStart gives the module its object pools and helper, so it has to run
 * before the first show. The scene object of each group is kept by name in m_EntityGroupNodeDict,
 * where DefaultEntityHelper looks it up for new entities.
 */
#include "tarnikhost/entity/EntityComponent.h"

#include "base/ScopeExit.h"
#include "engine/content/Fields.h"
#include "tarnik/objectpool/IObjectPoolManager.h"
#include "tarnikhost/host/Helper.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace tarnikhost {

void EntityComponent::Describe(Fields& fields) {
    fields.Optional("EntityHelperTypeName", m_EntityHelperTypeName);
    fields.Optional("CustomEntityHelper", m_CustomEntityHelper);
    fields.Optional("InstanceRoot", m_InstanceRoot);
}

void EntityComponent::OnStart() {
    m_EntityManager->SetObjectPoolManager(TarnikEntry::GetModule<IObjectPoolManager>());
    const Ref helper = Helper::CreateHelper<EntityHelperBase>(m_EntityHelperTypeName, m_CustomEntityHelper);
    // Without a helper the start ends here, before an instance root is made.
    if (!helper) return Log::Error("Can not create entity helper.");
    Adopt(helper->Node(), "Entity Helper");
    m_EntityManager->SetEntityHelper(helper);
    if (!m_InstanceRoot) m_InstanceRoot = &SceneObject::Create("Entity Instances", &Node());
}

bool EntityComponent::AddEntityGroup(std::string_view entityGroupName, SceneObject* root,
                                     const EntityPoolLimits& limits) {
    // The module is asked first, so a refused name leaves no stray object in the scene. A group
    // called Coin without a root gets an object named "Entity Group - Coin".
    if (!m_EntityManager->AddEntityGroup(entityGroupName, limits.AutoReleaseInterval, limits.Capacity,
                                         limits.ExpireTime)) {
        return false;
    }
    // Unless a root was configured, m_InstanceRoot is empty until OnStart has run.
    if (!root) root = &SceneObject::Create(Format("Entity Group - {0}", entityGroupName), m_InstanceRoot);
    m_EntityGroupNodeDict.emplace(entityGroupName, root);
    return true;
}

// Gives null for a group that was not added through AddEntityGroup.
Ref<SceneObject> EntityComponent::GetEntityGroupParent(std::string_view entityGroupName) const {
    const auto found = m_EntityGroupNodeDict.find(entityGroupName);
    return found == m_EntityGroupNodeDict.end() ? nullptr : found->second;
}

EntityLogic* EntityComponent::Show(const Type& logicType, std::string_view entityAssetName, SceneObject* parent,
                                   SceneObject& entityObj, const UserData& userData) {
    ShowEntityInfo* info = ShowEntityInfo::Create(&logicType, parent, userData);
    // The info goes back to the pool when the call ends, even by an exception, so nothing may hold
    // on to it after that.
    const ScopeExit release([&] { ReferencePool::Release(info); });
    return LogicOf(m_EntityManager->ShowEntity(entityAssetName, logicType.Name, &entityObj, info));
}

EntityLogic* EntityComponent::AddAndShow(const Type& logicType, std::string_view entityAssetName,
                                         SceneObject& entityObj, const UserData& userData) {
    // The current parent is noted before the module runs, because CreateEntity moves the object
    // under its group. Entity::OnInit then puts it back under this parent.
    ShowEntityInfo* info = ShowEntityInfo::Create(&logicType, entityObj.Parent(), userData);
    const ScopeExit release([&] { ReferencePool::Release(info); });
    return LogicOf(m_EntityManager->AddEntityAndShow(entityAssetName, logicType.Name, &entityObj, info));
}

void EntityComponent::HideGroup(std::string_view entityGroupName, std::string_view entityAssetName) {
    const Ref<IEntityGroup> group = m_EntityManager->GetGroup(entityGroupName);
    if (!group) return Log::Error("Not find Group:{0}", entityGroupName);
    // Hiding one entity may hide others of its group.
    for (const Ref<IEntity>& entity : std::vector(group->Entities())) {
        // HideEntity throws for an entity that is not shown. If hiding the first of two also hides
        // the second, the second is still in the copied list, but the lookup by id no longer finds
        // it and it is skipped.
        const bool isShown = entity && m_EntityManager->GetEntity(entity->Id());
        // An empty asset name hides the whole group.
        if (isShown && (entityAssetName.empty() || entity->EntityAssetName() == entityAssetName)) HideEntity(*entity);
    }
}

SceneObject* EntityComponent::ConfiguredTemplate(std::string_view configName) {
    const Ref row = GameEntry::GetComponent<DataTableComponent>()->FindRow<EntitiesConfigInfo>(
        [&](const EntitiesConfigInfo& each) { return each.Name == configName; });
    // A missing row is logged here, and ShowEntityFormConfig then returns null without showing
    // anything.
    if (!row) Log::Error("EntitiesConfigInfo is null,configName:{0}", configName);
    return row ? &*row->Template : nullptr;
}

EntityLogic* EntityComponent::LogicOf(IEntity* entity) {
    // The cast is unchecked, so a custom helper must also create its entities as Entity.
    return entity ? static_cast<Entity*>(entity)->Logic() : nullptr;
}

}  // namespace tarnikhost
