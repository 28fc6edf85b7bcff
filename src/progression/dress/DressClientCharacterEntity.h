// The character that the dress forms pose in a costume. It is made from the player's own template.
#pragma once

#include "characters/player/ClientCharacterBind.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"

namespace engine {
class Animator;
}

namespace game {

struct DressClientCharacterData : IReference {
    static DressClientCharacterData* Create(int dressID, bool showDance);
    void Clear() override {}

    int DressID = 0;
    bool ShowDance = false;
};

class DressClientCharacterEntity : public EntiyLogicBindBehaviour<ClientCharacterBind> {
public:
    Ref<DressClientCharacterData> Data;
    Ref<Animator> animator;

    // The index is the costume's id less 1.
    void ShowDressInfo(int index);
    void ShowDressAnimation(int index);

protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
};

}  // namespace game
