// The store: one page with the permanent offers, the packs of diamonds and the free rewards.
#pragma once

#include "game/common/GameEvents.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/lists/GridViewAnyEntityComponent.h"

namespace game {

// The list, and the templates of its rows. These have distinct names, and lie under an inactive holder.
struct UIStoreBind : UIBindSceneBehaviour {
    Ref<GridViewAnyEntityComponent> ScrollList;
    Ref<RectTransform> titleChild, VipPack, NoAds, GroupTitle_Jewel, Jewel, TimeRewardProductView;
    // No row uses these two.
    Ref<RectTransform> SpecialOffer, GrowthOffer;

    void Describe(Fields& fields) override;
};

class UIStore : public UIFormLogicBindBehaviour<UIStoreBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void SetAllChildRect() const;
    void SetChildRect(RectTransform& row, int countPerLine) const;
    void ResetList() const;
    void OnPurchaseSuccess(const ShowStore_OnPurchaseSuccessEventArg& e);
    void OnPurchaseFail();
};

}  // namespace game
