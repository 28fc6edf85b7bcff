/*
 * Shows one set of scenery at a time: a level picks a list of indices, and each object is switched
 * on or off by whether its index is in it.
 */
#include "world/scene/AreaShowComponent.h"

#include "engine/content/Fields.h"

namespace game {

void AreaShowComponent::Describe(Fields& fields) {
    static constexpr const char* ListNames[] = {
        "LockShowAreaIndexList",    "Unlock1ShowAreaIndexList", "Unlock2ShowAreaIndexList", "Unlock3ShowAreaIndexList",
        "Unlock4ShowAreaIndexList", "Unlock5ShowAreaIndexList", "Unlock6ShowAreaIndexList", "Unlock7ShowAreaIndexList"};
    fields.Required("AllAreaList", AllAreaList);
    // The names pair with the lists by position, so both must keep the same order and length.
    for (size_t level = 0; level < ShowAreaIndexLists.size(); ++level)
        fields.Optional(ListNames[level], ShowAreaIndexLists[level]);
}

void AreaShowComponent::ShowArea(std::span<const int> showList) {
    // An empty list hides everything, and repeated indices do no harm.
    for (int i = 0; i < std::ssize(AllAreaList); ++i) AllAreaList[i]->SetActive(std::ranges::count(showList, i) > 0);
}

void AreaShowComponent::ShowLevel(int areaShowLevel) {
    if (areaShowLevel >= 0 && areaShowLevel < std::ssize(ShowAreaIndexLists))
        ShowArea(ShowAreaIndexLists[areaShowLevel]);
}

}  // namespace game
