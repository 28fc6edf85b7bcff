#include "characters/player/ClientCharacterBind.h"

#include "engine/content/Fields.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

void ClientCharacterBind::Describe(Fields& fields) {
    fields.Required("ItemParent", ItemParent);
    fields.Required("rubbish", rubbish);
    fields.Required("MaxObj", MaxObj);
    fields.Required("RefusalObj", RefusalObj);
    fields.Required("lb_Refusal", lb_Refusal);
    fields.Required("ShoeObj", ShoeObj);
    fields.Required("Gloves", Gloves);
    fields.Required("Gloves2", Gloves2);
    fields.Required("Duck_ride", Duck_ride);
    fields.Required("DressObjectInfos", DressObjectInfos);
    fields.Required("posItemParent", posItemParent);
    fields.Required("posCarItemParent", posCarItemParent);
}

}  // namespace game
