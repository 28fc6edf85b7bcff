/*
 * Ties the window settings and their enums to the names that content uses for them. Each Describe
 * pairs a key with the member that it fills.
 */
#include "tarnikhost/ui/WindowInfo.h"

#include "engine/content/Fields.h"

namespace tarnikhost {

EnumNames NamesOf(WindowType) {
    using enum WindowType;
    // In the order of the enum's declaration. A new enumerator needs an entry here as well.
    return NameTable<Normal, Modal, Coins, ModalUpCoins, Tips, System>();
}

EnumNames NamesOf(OpenAnimType) {
    using enum OpenAnimType;
    return NameTable<None, Position, Scale, Alpha, ScaleAndAlpha, Custom, FromTop, FromBottom, FromLeft, FromRight,
                     CustomScale>();
}

// An entry has to name its node; the offset may be left out.
void CustomMovePosInfo::Describe(Fields& fields) {
    fields.Required("MoveNode", MoveNode);
    fields.Optional("OfficePos", OfficePos);
}

// The keys copy the members' spelling, oddities included, so respelling one stops it matching
// content written with the old key.
void WindowInfo::Describe(Fields& fields) {
    fields.Optional("mBlockCtrl", mBlockCtrl);
    fields.Optional("windowType", windowType);
    fields.Optional("openAnimType", openAnimType);
    fields.Optional("closeAnimType", closeAnimType);
    fields.Optional("animTime", animTime);
    fields.Optional("isCustomEaseCurve", isCustomEaseCurve);
    fields.Optional("OpenEasCurve", OpenEasCurve);
    fields.Optional("CloseEasCurve", CloseEasCurve);
    fields.Optional("PoisitionMoveList", PoisitionMoveList);
}

}  // namespace tarnikhost
