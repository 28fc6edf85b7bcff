// The wardrobe's grid of costumes, and one cell of it.
#pragma once

#include "engine/canvas/Image.h"
#include "progression/dress/DataDress.h"
#include "ui/lists/ScrollNodeEntity.h"
#include "ui/lists/ViewListComponents.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct DressChildBind : UIBindSceneBehaviour {
    Ref<Image> icon;
    Ref<SceneObject> ObjSelect;
    Ref<SceneObject> AbilityBox;
    Ref<CustomLabel> AbilityText;
    Ref<Image> AbilityIcon;
    Ref<SceneObject> Lock;
    Ref<SceneObject> IconLock;
    Ref<SceneObject> IconVip;
    Ref<SceneObject> Used;
    Ref<Image> PnlThumb;

    void Describe(Fields& fields) override;
};

class DressChild : public ScrollNodeEntity<DressChildBind> {
    void OnShow(const UserData& userData) override;
    ButtonRoutes Buttons() override;
    void ShowInfo();
    void ShowMarks();

    Ref<DressInfo> dressInfo;
};

class DressScrollView : public GridViewListComponent<DressChild> {
public:
    // Shared by the form and its cells.
    static BindableProperty<int>& SelectedIndex();
};

bool IsWorn(const DressConfigInfo& dress);
// Coins, diamonds, ads or a world's number; nothing if the costume cannot be had that way.
std::optional<double> PriceOf(const DressConfigInfo& dress, GetDressType way);

}  // namespace game
