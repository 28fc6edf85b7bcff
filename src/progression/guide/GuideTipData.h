// A hint for the tip line, and the place in the world that its arrow points at.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/model/Mesh.h"
#include "game/Prelude.h"
#include "tarnik/reference/ReferencePool.h"

namespace game {

class GuideTipData : public IReference {
public:
    static GuideTipData* Create(std::string_view msg, const Vec3& followPos) {
        auto* tip = ReferencePool::Acquire<GuideTipData>();
        tip->Msg = msg;
        tip->FollowPos = followPos;
        return tip;
    }

    // A text key; empty for an arrow without words.
    std::string Msg;
    Vec3 FollowPos{0};
    // Whether the arrow that hangs over the place is drawn, so that the place itself need only be seen for the player
    // to know where to go.
    bool IsSignShown = false;
    // Where that arrow reaches, in the world, at the top of its bob and sunk as far as it sinks to keep clear of the
    // interface: what must be clear of it for the arrow to be drawn. Nothing without one.
    Extent SignReach;

    void SetFollowPos(const Vec3& followPos) { FollowPos = followPos; }
    void Clear() override {
        Msg.clear();
        IsSignShown = false;
        SignReach = {};
    }
};

}  // namespace game
