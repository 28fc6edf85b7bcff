/*
 * Shows a text and the icon that fits an ImageType. Parts left unset are skipped, so a template
 * may do without some of them.
 */
#include "ui/widgets/TextTaskImageComponent.h"

#include "engine/content/Fields.h"

namespace game {

void TextTaskImageComponent::SetMessage(std::string_view text) {
    if (lb_Text) lb_Text->SetText(text);
}

void TextTaskImageComponent::ShowImageType(ImageType type) {
    // Each icon is compared by itself, so choosing one hides the others and None hides all four.
    if (Gold) Gold->SetActive(type == ImageType::Gold);
    if (Diamond) Diamond->SetActive(type == ImageType::Diamond);
    if (Video) Video->SetActive(type == ImageType::Video);
    if (Other) Other->Node().SetActive(type == ImageType::Other);
}

void TextTaskImageComponent::Describe(Fields& fields) {
    fields.Optional("lb_Text", lb_Text);
    fields.Optional("Gold", Gold);
    fields.Optional("Diamond", Diamond);
    fields.Optional("Video", Video);
    fields.Optional("Other", Other);
}

void TextTaskImageComponent::OnLoaded() {
    // A label named by content is kept.
    if (!lb_Text) lb_Text = Node().GetComponentInChildren<CustomLabel>(Search::All);
}

}  // namespace game
