// The estate agent, who walks up to the player when a new plot is bought, and leaves when the dialog has been read.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "game/common/binding/BindSceneBehaviour.h"

namespace game {

struct RealEstateAgentData : SpawnData {
    static RealEstateAgentData* Create(const SceneObject& spawnNode, SceneObject& endNode);

    Ref<SceneObject> EndNode;
};

struct RealEstateAgentBind : BindSceneBehaviour {};

class RealEstateAgentEntity : public CharacterEntity<RealEstateAgentEntity, RealEstateAgentBind, RealEstateAgentData> {
public:
    static constexpr char fsmName[] = "RealEstateAgentFsm_{0}";

    // At the shown world's place for it.
    static Ref<RealEstateAgentEntity> Show();

    // Whether it stands with the player.
    bool IsArrive() const;
    // Lets it go, and reveals the plot.
    void ChatFinish();

private:
    void OnShow(const UserData& userData) override;
};

}  // namespace game
