/*
 * Gives an object the name, rectangle, transform and graphic fields of another. StartCopy does
 * what the kinds have in common and ends with the virtual CopyLook, where each concrete class only
 * picks the component type whose described fields are carried over.
 */
#include "ui/widgets/ReplaceComponents.h"

#include "base/Console.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/content/Fields.h"

namespace game {
namespace {

// The look of a graphic is all that content can say about it.
template <class Look>
void CopyFields(const SceneObject& from, const SceneObject& to, std::string_view errorIfMissing) {
    Look* source = from.GetComponent<Look>();
    Look* target = to.GetComponent<Look>();
    // Neither side gets the component added here. If one lacks it, the message is logged and the
    // look stays as it was, though StartCopy has copied name and rectangle by then.
    if (!source || !target) return Console::Error(errorIfMissing);
    Fields().Of(*target).CopyFrom(Fields().Of(*source), {});
}

}  // namespace

void ReplaceBase::StartCopy() {
    if (!CopyObject) return Console::Error("CopyObject is null");
    Node().Name = CopyObject->Name;
    // The source must have a RectTransform, while this object is given one if it has none.
    const RectTransform& source = *CopyObject->GetComponent<RectTransform>();
    RectTransform& own = Node().GetOrAddComponent<RectTransform>();
    own.SetAnchors(source.AnchorMin(), source.AnchorMax());
    own.SetPivot(source.Pivot());
    own.SetOffsets(source.OffsetMin(), source.OffsetMax());
    Node().SetLocalScale(CopyObject->LocalScale());
    Node().SetLocalRotation(CopyObject->LocalRotation());
    Node().SetLocalPosition(CopyObject->LocalPosition());
    CopyLook();
}

void ReplaceBase::Describe(Fields& fields) {
    fields.Optional("CopyObject", CopyObject);
}

void ReplaceButton::CopyLook() {
    CopyFields<Image>(*CopyObject, Node(), "源或目标Image组件为null，无法复制属性");
}

void ReplaceLb::CopyLook() {
    CopyFields<Label>(*CopyObject, Node(), "The source or target label is null.");
}

void ReplaceRichLabel::CopyLook() {
    CopyFields<RichLabel>(*CopyObject, Node(), "The source or target label is null.");
}

}  // namespace game
