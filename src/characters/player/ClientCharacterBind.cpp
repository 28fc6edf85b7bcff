/*
 * Ties the fields of the player's bind to their names in the template.
 */
#include "characters/player/ClientCharacterBind.h"

#include "engine/content/Fields.h"

namespace game {

void ClientCharacterBind::Describe(Fields& fields) {
    fields.Required("ItemParent", ItemParent);
    fields.Required("rubbish", rubbish);
    fields.Required("MaxObj", MaxObj);
    fields.Required("ShoeObj", ShoeObj);
    fields.Required("Gloves", Gloves);
    fields.Required("Gloves2", Gloves2);
    fields.Required("Duck_ride", Duck_ride);
    // Order matters: RefreshDressInfo shows the entry at the worn number less one, so dress 1 is
    // the first.
    fields.Required("DressObjectInfos", DressObjectInfos);
    fields.Required("posItemParent", posItemParent);
    fields.Required("posCarItemParent", posCarItemParent);
}

}  // namespace game
