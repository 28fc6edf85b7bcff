/*
 * Keeps one list of worn styles for the scene, owned by whichever wearer set it last. WornStyles
 * puts its names on and takes them off as it is enabled and disabled, and StyledChildren reads the
 * list at the moment it is enabled, so a later change reaches it only when it is enabled again.
 */
#include "engine/scene/Styles.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Styles::Wear(const void* wearer, std::vector<std::string> styles) {
    // Set even when the styles are equal, so that the former wearer's TakeOff can't remove what
    // the new one wears.
    m_Wearer = wearer;
    if (styles == m_Worn) return;
    m_Worn = std::move(styles);
    ++m_Version;
}

void Styles::TakeOff(const void* wearer) {
    if (wearer == m_Wearer) Wear(nullptr, {});
}

void WornStyles::Describe(Fields& fields) {
    fields.Required("Names", Names);
}

void WornStyles::OnEnable() {
    SystemOf<Styles>().Wear(this, Names);
}

void WornStyles::OnDisable() {
    SystemOf<Styles>().TakeOff(this);
}

void StyledChildren::OnEnable() {
    const std::vector<SceneObject*> children = Node().Children();
    const auto named = [&](std::string_view name) {
        return std::ranges::find(children, name, &SceneObject::Name) != children.end();
    };
    const std::vector<std::string>& worn = SystemOf<Styles>().Worn();
    // The search runs over the styles, not the children, so their order decides: with "A", "B"
    // worn and children "B", "Default", "B" is shown.
    const auto style = std::ranges::find_if(worn, named);
    const std::string_view shown = style != worn.end() ? std::string_view(*style) : "Default";
    for (SceneObject* child : children) child->SetActive(child->Name == shown);
}

}  // namespace engine
