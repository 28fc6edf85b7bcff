// What the director dialog says, whom the camera shows meanwhile, and what happens when it is closed.
#pragma once

#include <string>

#include "game/Prelude.h"
#include "tarnik/reference/IReference.h"

namespace game {

class RealEstateAgentEntity;

class IGuideDirectionInterface : public IReference {
public:
    // In the player's language already.
    std::string Title;
    std::string Content;
    std::string OkContent;
    Ref<SceneObject> LookAtTarget;

    virtual bool CanShowMessage() const = 0;
    virtual void GuideFinish() = 0;
    void Clear() override;

protected:
    void Fill(SceneObject& lookAtTarget, std::string_view title, std::string_view content, std::string_view okContent);
};

// The estate agent's visit. The camera shows the player, and the agent speaks once he has walked up.
class GuideUnlockAreaData : public IGuideDirectionInterface {
public:
    static GuideUnlockAreaData* Create(RealEstateAgentEntity& agent, std::string_view title, std::string_view content,
                                       std::string_view btnContent);

    bool CanShowMessage() const override;
    void GuideFinish() override;
    void Clear() override;

private:
    Ref<RealEstateAgentEntity> realEstateAgentEntity;
};

// Introduces the first special order of a kind, whose countdown waits for the dialog.
class ShowTakeOutSpecialData : public IGuideDirectionInterface {
public:
    static ShowTakeOutSpecialData* Create(SceneObject& transform, std::string_view title, std::string_view content,
                                          std::string_view okContent);

    bool CanShowMessage() const override { return true; }
    void GuideFinish() override;
};

}  // namespace game
