// An icon that flies from a reward to its counter, by way of a random point, and then hides itself.
#pragma once

#include "base/Delegate.h"
#include "engine/canvas/RectTransform.h"
#include "tarnik/reference/IReference.h"
#include "tarnikhost/entity/EntityLogic.h"

namespace tarnikhost {

// The user data of a show. The icon releases it.
struct CoinFlyInfo : IReference {
    using Arrival = Delegate<void(SceneObject& icon)>;

    // Anchored positions in the icon's parent.
    Vec3 EndPos{0};
    Vec3 StartPos{0};
    Arrival CallBack;
    // The seconds of the two legs.
    float t1 = 0.6f;
    float t2 = 0.2f;

    static CoinFlyInfo* Create(const Vec3& startPos, const Vec3& endPos, float flyTime, Arrival callback);
    static CoinFlyInfo* Create(const Vec3& startPos, const Vec3& endPos, float t1, float t2, Arrival callback);
    void Clear() override {}
};

class CoinComponent : public EntityLogic {
public:
    Routine StartMove(Vec3 middle, Vec3 endPos, CoinFlyInfo::Arrival callback);

protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

private:
    Routine FlyLeg(Vec2 from, Vec2 to, float CoinFlyInfo::*duration);

    Ref<CoinFlyInfo> m_CoinFlyInfo;
    Ref<RectTransform> m_RectTransform;
};

}  // namespace tarnikhost
