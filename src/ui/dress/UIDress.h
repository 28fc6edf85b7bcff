// The wardrobe, where costumes are tried on, got and worn; the sum of their abilities; and a new costume's showcase.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "game/common/goods/GoodStruct.h"
#include "progression/dress/DressClientCharacterEntity.h"
#include "ui/dress/DressChild.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

// Fields that the wardrobe's logic reads and changes on screen, kept apart from UIDress so that
// the class holds only behaviour. The form gets at them through its base class, which takes this
// struct as its template argument. A field added here needs an entry in Describe too, since that
// is where fields are tied to their names.
struct UIDressBind : UIBindSceneBehaviour {
    Ref<DressScrollView> ScrollList;
    Ref<SceneObject> SkinPlayer;
    Ref<SceneObject> Ability;
    Ref<CustomLabel> AbilityName;
    Ref<CustomLabel> AbilityValue;
    Ref<SceneObject> Cond;
    Ref<CustomLabel> CondText;
    Ref<SceneObject> ObjSelect;
    Ref<SceneObject> BtnFree;
    Ref<SceneObject> BtnShop;
    Ref<SceneObject> BtnEquip;
    Ref<SceneObject> CostButtons;
    Ref<CustomLabel> TxtName;
    Ref<BtnTakeTextComponent> Btn_DressCoin;
    Ref<BtnTakeTextComponent> Btn_Jewel;
    Ref<BtnTakeTextComponent> Btn_Rv;

    void Describe(Fields& fields) override;
};

class UIDress : public UIFormLogicBindBehaviour<UIDressBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    ButtonRoutes Buttons() override;

    // Returns a reference, so it cannot report that nothing is selected; callers need a selection
    // to exist first.
    DressInfo& Selected() const;
    void ShowSelected();
    void RefreshButtons();
    // One path for every currency: the caller supplies the way, the currency and the text key. The
    // key is only a view, so its characters must stay alive for the whole call.
    void Buy(GetDressType way, GoodType currency, std::string_view tooFewKey);
    void WatchAdForSelected();

    // Holds references and not copies, so a change to an entry is seen by whoever else holds it.
    std::vector<Ref<DressInfo>> dressInfoList;
    Ref<DressClientCharacterEntity> dressClientCharacterEntity;
};

struct UIDressAbilityBind : UIBindSceneBehaviour {};

// Belongs to a single row and not to the form, so its base is BindSceneBehaviour, while
// UIDressAbilityBind stays empty.
struct UIDressAbilityChildBind : BindSceneBehaviour {
    Ref<Image> AbilityIcon;
    Ref<CustomLabel> AbilityText;

    void Describe(Fields& fields) override;
};

// Its template has one row for each ability, in their order.
class UIDressAbility : public UIFormLogicBindBehaviour<UIDressAbilityBind> {
    void OnOpen(const UserData& userData) override;
};

struct UIDressUnlockBind : UIBindSceneBehaviour {
    Ref<SceneObject> SkinPlayerGroup;
    Ref<CustomLabel> lb_dressName;

    void Describe(Fields& fields) override;
};

// Opened with the costume's DressConfigInfo.
class UIDressUnlock : public UIFormLogicBindBehaviour<UIDressUnlockBind> {
    void OnOpen(const UserData& userData) override;
};

}  // namespace game
