/*
 * Keeps the list of a group's shown entities and passes calls about their instances on to the
 * group's pool. The list holds Refs that turn empty when an entity is destroyed from outside, so
 * searches and updates test each entry before they use it.
 */
#include "tarnik/entity/EntityGroup.h"

#include "tarnik/reference/ReferencePool.h"

namespace tarnik {
namespace {

// The pool knows an instance by its object and not by the entity shown with it, so the entity's
// handle serves as the key.
Object* InstanceOf(const IEntity* entity) {
    Require(entity, "Entity instance is invalid.");
    return entity->Handle();
}

auto HasAssetName(std::string_view entityAssetName) {
    Require(!entityAssetName.empty(), "Entity asset name is invalid.");
    // The lambda copies only the view, not the characters, so it must not outlive the caller's
    // string. Both users finish with it before they return.
    return [=](const IEntity* entity) { return entity && entity->EntityAssetName() == entityAssetName; };
}

}  // namespace

InstanceObject* InstanceObject::Create(std::string_view name, Object* entityInstance, IEntityHelper* helper) {
    Require(helper, "Entity helper is invalid.");
    auto* obj = ReferencePool::Acquire<InstanceObject>();
    obj->Initialize(name, entityInstance);
    obj->m_EntityHelper = helper;
    return obj;
}

void InstanceObject::Release(bool) {
    if (m_EntityHelper && Target()) m_EntityHelper->ReleaseEntity(*Target());
}

void IEntityGroup::GetAllEntities(std::vector<Ref<IEntity>>* results) const {
    EmptiedResults(results) = Entities();
}

Ref<IEntity> IEntityGroup::GetEntity(std::string_view entityAssetName) const {
    const auto found = std::find_if(Entities().begin(), Entities().end(), HasAssetName(entityAssetName));
    return found == Entities().end() ? nullptr : *found;
}

void IEntityGroup::GetEntities(std::string_view entityAssetName, std::vector<Ref<IEntity>>* results) const {
    // Made before the results are emptied, so an empty asset name throws and leaves the caller's
    // list as it was.
    const auto matches = HasAssetName(entityAssetName);
    std::copy_if(Entities().begin(), Entities().end(), std::back_inserter(EmptiedResults(results)), matches);
}

void EntityGroup::SetEntityInstanceLocked(IEntity* entity, bool locked) {
    InstancePool->SetLocked(InstanceOf(entity), locked);
}

void EntityGroup::SetEntityInstancePriority(IEntity* entity, int priority) {
    InstancePool->SetPriority(InstanceOf(entity), priority);
}

void EntityGroup::RequireShown(const IEntity& entity) const {
    Require(std::find(m_Entities.begin(), m_Entities.end(), &entity) != m_Entities.end(),
            "Entity group '{0}' not exists specified entity '[{1}]{2}'.", m_Name, entity.Id(),
            entity.EntityAssetName());
}

void EntityGroup::Remove(IEntity& entity) {
    RequireShown(entity);
    // Entities whose instance was destroyed from outside go with it.
    std::erase_if(m_Entities, [&](const IEntity* each) { return each == &entity || !each; });
}

void EntityGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // OnUpdate may show or hide entities, which would invalidate an iterator but not an index. The
    // size is read again each time, so an entity appended meanwhile can still be reached in this
    // pass.
    for (size_t i = 0; i < m_Entities.size(); ++i) {
        if (IEntity* entity = m_Entities[i]) entity->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

}  // namespace tarnik
