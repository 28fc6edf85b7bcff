// Components that put a piece of a form into the sorting layer of the form's window type, when they start.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

// For a picture or a particle effect.
class ChangeSpriteRenderDepth : public Component {
    void OnStart() override;
};

// For a piece with an order of its own. Its buttons go on working, since every canvas takes the pointer.
class ChangeUIDepth : public Component {
public:
    int OrderinLayer = 0;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace game
