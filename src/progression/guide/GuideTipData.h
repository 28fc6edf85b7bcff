// A hint for the tip line, and the place in the world that its arrow points at.
#pragma once

#include <string>

#include "engine/Math.h"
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

    void SetFollowPos(const Vec3& followPos) { FollowPos = followPos; }
    void Clear() override {
        Msg.clear();
        IsSignShown = false;
    }
};

}  // namespace game
