// What the forms that hand out rewards share. An ad answers seconds after the press, when the form may be closed or
// show something else, so a grant captures its target and amount and touches no widget.
#pragma once

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "game/common/ConstClassValue.h"
#include "game/common/goods/GoodStruct.h"
#include "tarnikhost/ui/UIFormLogic.h"

namespace game {

class GoodInfo;

// What it costs to skip an ad.
inline constexpr double DiamondCost = 3;

// False, after a toast, if the player has too few.
bool PayDiamonds(double count = DiamondCost);
// The button that pays that many diamonds, grey while the player has too few; a press still says why. Every form
// that offers a reward for diamonds shows its price so.
void ShowDiamondPrice(SceneObject& button, double count = DiamondCost);
// If the ad is watched to its end: grants, and scores the challenge's point for it.
void WatchAd(std::string_view placement, std::function<void()> grant);
void ScoreAdPoint();
// Opens the offer to remove ads, at most once a run.
void OfferNoAdsOnce();

// Where an object of the interface is on the screen.
Vec3 ScreenPointOf(const SceneObject& widget);
// Adds the gold, with a sound and icons that fly from that point.
void GrantGold(GoodInfo& wallet, double gold, const Vec3& screenPoint,
               std::string_view sound = ConstClassValue::GetRewardSound);
// Flies icons from the widget to the counter of that currency, if it has one.
void FlyCurrency(GoodType type, const SceneObject& widget);

// Closes the form, unless its present opening has ended by then.
std::function<void()> CloserOf(UIFormLogic& form);

// A reward that is granted once, by whichever way comes first. Copies share it.
class OneTimeOffer {
public:
    // `isBought` tells of an ad or diamonds.
    using Grant = std::function<void(bool isBought)>;

    OneTimeOffer() = default;
    explicit OneTimeOffer(Grant grant) : m_Grant(std::make_shared<Grant>(std::move(grant))) {}

    bool IsOpen() const { return m_Grant && *m_Grant; }
    void Take() const { Redeem(false); }
    void TakeForDiamonds() const;
    void TakeForAd(std::string_view placement) const;

private:
    void Redeem(bool isBought) const;

    std::shared_ptr<Grant> m_Grant;
};

}  // namespace game
