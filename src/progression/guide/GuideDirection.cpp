/*
 * Carries the dialog's texts and camera target in an object taken from the reference pool. Create
 * fills it through Fill, and Clear empties the same four fields.
 */
#include "progression/guide/GuideDirection.h"

#include "engine/scene/SceneObject.h"
#include "game/shell/Lauch.h"
#include "progression/orders/SpecialOrderManager.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {

void IGuideDirectionInterface::Clear() {
    Title = Content = OkContent = "";
    // Dropped so that a reused object does not still point at an earlier guide's target.
    LookAtTarget = nullptr;
}

void IGuideDirectionInterface::Fill(SceneObject& lookAtTarget, std::string_view title, std::string_view content,
                                    std::string_view okContent) {
    LookAtTarget = &lookAtTarget;
    Title = title;
    Content = content;
    OkContent = okContent;
}

ShowTakeOutSpecialData* ShowTakeOutSpecialData::Create(SceneObject& transform, std::string_view title,
                                                       std::string_view content, std::string_view okContent) {
    auto* data = ReferencePool::Acquire<ShowTakeOutSpecialData>();
    data->Fill(transform, title, content, okContent);
    return data;
}

void ShowTakeOutSpecialData::GuideFinish() {
    // The order is looked up when the guide finishes, not kept from Create; if there is none by
    // then, nothing is started.
    if (const auto order = Lauch::World->WorldInfo->SpecialOrderManager->SpecialOrderData) order->StartOrder();
}

}  // namespace game
