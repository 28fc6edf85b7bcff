// The parts of a guest's template: its hands, its bubbles and its touch area.
#pragma once

#include "characters/common/SpecialOrderUIBind.h"
#include "engine/canvas/Image.h"
#include "game/common/RestaurantEnums.h"

namespace game {

class TriggerComponent;

struct CustomerBind : BindSceneBehaviour {
    Ref<SceneObject> ItemParent;
    Ref<SceneObject> Order, Sleep, Phone, Toilet;
    Ref<Image> Sleepprogress, Phoneprogress, ToiletProgress;
    Ref<TextTaskImageComponent> textTaskImageComponent;
    Ref<Image> EmojiSmile;
    // Active only while the guest phones, or waits for a live order.
    Ref<TriggerComponent> awalkCallPhotoTouch;
    // Only the streamer needs one.
    Ref<SpecialOrderUIBind> SpecialOrderUI;
    // The meal and the drink of the first world, then those of the later ones.
    std::vector<Sprite> itemSprite;
    Ref<SceneObject> AvatarTransform;

    // Anything but a pizza counts as the drink.
    void ShowFoodIcon(TextTaskImageComponent& label, ProduceItemType food) const;

    void Describe(Fields& fields) override;
};

}  // namespace game
