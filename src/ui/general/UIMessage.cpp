/*
 * Shows a short text and then closes itself without any input. OnOpen sets the text and starts
 * Show, which blends in, waits and blends out in that order before it closes the form. Both blends
 * share one timed loop and differ only in what they do with its value.
 */
#include "ui/general/UIMessage.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {
namespace {

constexpr float BlendSeconds = 0.2f;
constexpr float HoldSeconds = 2;

}  // namespace

void UIMessage::ShowLocalized(std::string_view key) {
    Lauch::UI->OpenUIForm<UIMessage>(Lauch::Localization->GetString(key));
}

void UIMessage::Describe(Fields& fields) {
    fields.Optional("lb_message", lb_message);
    fields.Required("bg", bg);
}

void UIMessage::OnInit(const UserData& userData) {
    UIFormLogic::OnInit(userData);
    canvasGroup = Node().GetComponent<CanvasGroup>();
}

void UIMessage::OnOpen(const UserData& userData) {
    UIFormLogic::OnOpen(userData);
    const std::string* text = userData.As<std::string>();
    // Null or empty text closes the form before the routine starts, so no blank toast appears.
    if (!text || text->empty()) return CloseForm();
    if (lb_message) lb_message->SetText(*text);
    StartRoutine(Show());
}

Routine UIMessage::Show() {
    co_await Blend([this](float k) {
        canvasGroup->Alpha = k;
        bg->SetLocalScale(Vec3(k));
    });
    co_await Seconds{HoldSeconds};
    co_await Blend([this](float k) { canvasGroup->Alpha = 1 - k; });
    CloseForm();
}

Routine UIMessage::Blend(Delegate<void(float)> apply) {
    for (float time = 0; time < BlendSeconds;) {
        // Time moves on before the value is applied, and the clamp makes the last step exactly 1.
        // With frames of 0.06 s the steps before easing are 0.3, 0.6, 0.9 and 1, the last from
        // 0.24 / 0.2.
        time += Time::Delta();
        apply(Eased(Ease::InOutSine, Clamp01(time / BlendSeconds)));
        co_await NextFrame{};
    }
}

}  // namespace game
