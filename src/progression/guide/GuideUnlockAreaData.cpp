/*
 * Carries a guide message that belongs to an agent: it is held back until the agent has arrived,
 * and finishing it ends the agent's chat.
 */
#include "characters/agent/RealEstateAgentEntity.h"
#include "progression/guide/GuideDirection.h"
#include "world/WorldEntity.h"

namespace game {

GuideUnlockAreaData* GuideUnlockAreaData::Create(RealEstateAgentEntity& agent, std::string_view title,
                                                 std::string_view content, std::string_view btnContent) {
    auto* data = ReferencePool::Acquire<GuideUnlockAreaData>();
    data->Fill(*WorldEntity::Current()->PlayerNode(), title, content, btnContent);
    data->realEstateAgentEntity = &agent;
    return data;
}

bool GuideUnlockAreaData::CanShowMessage() const {
    // Without an agent there is nobody to wait for, so the message may show at once.
    return !realEstateAgentEntity || realEstateAgentEntity->IsArrive();
}

void GuideUnlockAreaData::GuideFinish() {
    if (realEstateAgentEntity && realEstateAgentEntity->Available()) realEstateAgentEntity->ChatFinish();
}

void GuideUnlockAreaData::Clear() {
    IGuideDirectionInterface::Clear();
    realEstateAgentEntity = nullptr;
}

}  // namespace game
