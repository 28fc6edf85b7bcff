/*
 * Turns reward types and counts into icons with texts, and shows a row of the reward table as a
 * list of them. Open plays the sound and passes the table row to the form as its user data;
 * nothing is granted on the way. OnOpen then fills one copy of the template for each reward, using
 * ShowReward, which works on any such view.
 */
#include "ui/rewards/UIGetReward.h"

#include "game/common/ConstClassValue.h"
#include "game/common/config/RewardTables.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"

namespace game {

// The helpers return true, so each case can return its call directly and only a type without a
// case yields false.
bool ShowReward(TextTaskImageComponent& view, RewardType type, double count) {
    const auto show = [&](ImageType icon, const std::string& text) {
        view.ShowImageType(icon);
        view.SetMessage(text);
        return true;
    };
    const auto showSprite = [&](std::string_view sprite, const std::string& text) {
        // The sprite goes into the view's Other image, so it needs ImageType::Other to be the icon
        // that is shown.
        SceneNodeExtension::SetImage(*view.Other, sprite);
        return show(ImageType::Other, text);
    };
    // The count of a buff is in seconds and is shown in minutes: 300 gives 5 and 90 gives 1.5.
    const auto showBuff = [&](std::string_view sprite) {
        return showSprite(sprite, Format("{0}{1}", count / 60, Lauch::Localization->GetString("Min")));
    };
    switch (type) {
        case RewardType::Gold: return show(ImageType::Gold, ToText(count, "F0"));
        case RewardType::Diamond: return show(ImageType::Diamond, ToText(count, "F0"));
        case RewardType::DressCoin: return showSprite("rewardIcon_DressCoin", ToText(count, "F0"));
        case RewardType::Dress:
            // For a dress, count is not an amount but the number that selects its image, hence the
            // fixed text.
            return showSprite(ConstClassValue::GetDressImage(static_cast<int>(count), DressType::Character), "×1");
        case RewardType::SpeedBuff: return showBuff("rewardIcon_SpeedBuff");
        case RewardType::CapacityBuff: return showBuff("icon_glove");
        case RewardType::HireCapity: return showBuff("rewardIcon_HireCapacity");
        case RewardType::HireSpeed: return showBuff("icon_staff_speed");
        case RewardType::EatSpeedUp: return showBuff("upgradeIcon_EatSpeedUp");
        case RewardType::ClearBotBuff: return showBuff("rewardIcon_ClearBotBuff");
        default: return false;
    }
}

void UIGetRewardBind::Describe(Fields& fields) {
    fields.Required("RewardListParent", RewardListParent);
    fields.Required("ChildTemplate", ChildTemplate);
}

void UIGetReward::Open(int rewardID) {
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    Lauch::UI->OpenUIForm<UIGetReward>(Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(rewardID));
}

void UIGetReward::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    // The template serves only as the pattern for the rows, so it is hidden itself.
    BindComponent->ChildTemplate->Node().SetActive(false);
}

void UIGetReward::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    const RewardConfigInfo& reward = userData.Get<RewardConfigInfo>();
    childBinds.Show(
        reward.RewardTypeList.size(), *BindComponent->ChildTemplate, *BindComponent->RewardListParent,
        [&](size_t i, UIGetRewardChildBind& row) {
            // The two lists run in parallel, the count at i belonging to the type at i. The row is
            // switched on or off explicitly each time, so a type without a picture leaves no blank
            // row.
            row.Node().SetActive(ShowReward(*row.TaskImageComponent, reward.RewardTypeList[i], reward.CountList.at(i)));
        });
}

}  // namespace game
