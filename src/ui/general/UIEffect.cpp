/*
 * Turns reward events into icons that fly across the form. OnOpen subscribes to two events: a fly
 * request, which names the good, the count and both ends, and an experience event, which brings
 * only its start. The latter is given the level button as its end and sent on as a fly request.
 * OnFlyRequest then picks the icon's template and one of two styles of flight, and each icon
 * becomes a CoinComponent entity under the form.
 */
#include "ui/general/UIEffect.h"

#include "game/common/GameEvents.h"
#include "game/common/effects/LoopActions.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/effects/CoinComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/hud/UIMainLevelBind.h"

namespace game {
namespace {

constexpr float FirstArrivalSeconds = 0.7f;
constexpr float SecondsBetweenArrivals = 0.05f;
constexpr float ScatterSeconds = 0.6f;
constexpr float GatherSeconds = 0.4f;
constexpr int ExperienceIcons = 10;

// Null while the form that holds it is closed.
Ref<UIMainLevelBind> LevelBox() {
    for (const Ref<UIForm>& form : Lauch::UI->ShowingForms()) {
        // A box in a form that is not open is passed over, and the search goes on with the next
        // form.
        const Ref<UIMainLevelBind> box = form->Node().GetComponentInChildren<UIMainLevelBind>(Search::All);
        if (box && form->IsOpen()) return box;
    }
    return nullptr;
}

}  // namespace

void UIEffectBind::Describe(Fields& fields) {
    fields.Required("Gold", Gold);
    fields.Required("Diamond", Diamond);
    fields.Required("Exp", Exp);
    fields.Required("Tick", Tick);
    fields.Required("DressCoin", DressCoin);
}

void UIEffect::ScaleAction(SceneObject* target) {
    if (const auto pulse = target ? target->GetComponent<ScaleLoopActionComponent>() : nullptr) pulse->StartAction();
}

void UIEffect::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe({this, &UIEffect::OnFlyRequest});
    Subscribe({this, &UIEffect::OnExperience});
}

// Gold and diamonds arrive one after another and make their counter pulse; the other goods share
// one timing and end without a pulse.
void UIEffect::OnFlyRequest(const ShowFlyGoodEffectEventArg& e) {
    switch (e.GoodType) {
        case GoodType::Gold: return FlyInTurn(e, "coin", *BindComponent->Gold);
        case GoodType::Diamond: return FlyInTurn(e, "diamond", *BindComponent->Diamond);
        case GoodType::NoAdTick: return FlyTogether(e, "tick", *BindComponent->Tick);
        case GoodType::Exp: return FlyTogether(e, "exp", *BindComponent->Exp);
        case GoodType::DressCoin: return FlyTogether(e, "dressCoin", *BindComponent->DressCoin);
        default: return Log::Error("ShowOtherFly 不支持的奖励类型");
    }
}

// Without an open level box there is nowhere to fly to, so the event is dropped. The number of
// icons is fixed and does not depend on the experience gained.
void UIEffect::OnExperience(const ShowAddexpEffectEventArg& e) {
    const Ref<UIMainLevelBind> box = LevelBox();
    if (!box) return;
    // Fly requests carry screen points, so the button's world position is converted here; PointAt
    // later brings it into the form's own space.
    const Vec2 end = UIComponent::UICamera->WorldToScreenPoint(box->btn_Level->Node().Position());
    Lauch::Event->Fire(this, ShowFlyGoodEffectEventArg::Create(GoodType::Exp, e.ScreenPoint, end, ExperienceIcons));
}

void UIEffect::FlyInTurn(const ShowFlyGoodEffectEventArg& e, std::string_view name, SceneObject& icon) {
    for (int i = 0; i < e.Count; ++i) {
        // Each icon takes a little longer than the one before: the first 0.7 s, the second 0.75 s,
        // the fifth 0.7 + 0.05 * 4 = 0.9 s.
        const float seconds = FirstArrivalSeconds + SecondsBetweenArrivals * static_cast<float>(i);
        // The target is captured by value because the flight outlasts this handler, and e is only
        // a reference.
        auto* flight = CoinFlyInfo::Create(PointAt(e.StartScreenPoint), PointAt(e.EndScreenPoint), seconds,
                                           [target = e.EndTarget](SceneObject&) { ScaleAction(target); });
        Lauch::Entity->ShowEntity<CoinComponent>(name, &Node(), icon, flight);
    }
}

void UIEffect::FlyTogether(const ShowFlyGoodEffectEventArg& e, std::string_view name, SceneObject& icon) {
    for (int i = 0; i < e.Count; ++i) {
        // Every icon gets the same two durations, 0.6 s and 0.4 s, whatever its index.
        auto* flight = CoinFlyInfo::Create(PointAt(e.StartScreenPoint), PointAt(e.EndScreenPoint), ScatterSeconds,
                                           GatherSeconds, [](SceneObject&) {});
        Lauch::Entity->ShowEntity<CoinComponent>(name, &Node(), icon, flight);
    }
}

Vec3 UIEffect::PointAt(Vec2 screenPoint) const {
    return {FormRect().ScreenToLocal(screenPoint, *UIComponent::UICamera), 0};
}

}  // namespace game
