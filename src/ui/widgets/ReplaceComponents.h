// Tools for whoever builds templates: each gives its object the name, rectangle and look of another.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

class ReplaceBase : public Component {
public:
    Ref<SceneObject> CopyObject;

    void StartCopy();
    void Describe(Fields& fields) override;

private:
    virtual void CopyLook() = 0;
};

class ReplaceButton : public ReplaceBase {
    void CopyLook() override;
};

class ReplaceLb : public ReplaceBase {
    void CopyLook() override;
};

class ReplaceRichLabel : public ReplaceBase {
    void CopyLook() override;
};

}  // namespace game
