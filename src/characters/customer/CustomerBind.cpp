/*
 * Picks the icon of a food for the current world, and ties the template's named fields to the
 * members.
 */
#include "characters/customer/CustomerBind.h"

#include "engine/content/Fields.h"
#include "game/shell/Lauch.h"
#include "world/model/DataWorld.h"
#include "world/scene/TriggerComponent.h"

namespace game {

void CustomerBind::ShowFoodIcon(TextTaskImageComponent& label, ProduceItemType food) const {
    // The sprites lie in pairs: world 1 uses indices 0 and 1, any other world 2 and 3. A drink in
    // world 3 thus reads index 3, and at() throws if the list is shorter.
    const size_t meal = Lauch::World->CurrentWorldID->Value() == 1 ? 0 : 2;
    label.ShowImageType(ImageType::Other);
    label.Other->Sprite = itemSprite.at(food == ProduceItemType::Pizza ? meal : meal + 1);
}

void CustomerBind::Describe(Fields& fields) {
    fields.Required("ItemParent", ItemParent);
    fields.Required("Order", Order);
    fields.Required("Sleep", Sleep);
    fields.Required("Phone", Phone);
    fields.Required("Toilet", Toilet);
    fields.Required("Sleepprogress", Sleepprogress);
    fields.Required("Phoneprogress", Phoneprogress);
    fields.Required("ToiletProgress", ToiletProgress);
    fields.Required("textTaskImageComponent", textTaskImageComponent);
    // May be absent; HaveDinnerState checks it before showing a smile.
    fields.Optional("EmojiSmile", EmojiSmile);
    fields.Required("awalkCallPhotoTouch", awalkCallPhotoTouch);
    fields.Optional("SpecialOrderUI", SpecialOrderUI);
    fields.Required("itemSprite", itemSprite);
    fields.Required("AvatarTransform", AvatarTransform);
}

}  // namespace game
