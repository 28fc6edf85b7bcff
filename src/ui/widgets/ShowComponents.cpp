/*
 * Switches lists of objects on and off to follow a state: a toggle's value, or the readiness of a
 * rewarded ad. Each component applies the state once on starting or being enabled, and again on
 * its event, so the objects are right before any event comes.
 */
#include "ui/widgets/ShowComponents.h"

#include "engine/content/Fields.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"

namespace game {
namespace {

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void ToggleShowComponent::Describe(Fields& fields) {
    fields.Optional("UncheckShowObj", UncheckShowObj);
    fields.Optional("CheckShowObj", CheckShowObj);
}

void ToggleShowComponent::OnWake() {
    m_toggle = Node().GetComponent<Toggle>();
}

void ToggleShowComponent::OnStart() {
    m_toggle->ValueChanged.Add({this, &ToggleShowComponent::Apply});
    Apply(m_toggle->IsOn());
}

void ToggleShowComponent::OnDestroy() {
    // The listener points at this component, so it must not outlive it.
    if (m_toggle) m_toggle->ValueChanged.Clear();
}

void ToggleShowComponent::Apply(bool isOn) {
    // CheckShowObj is applied last, so it decides for an object in both lists.
    SetActive(UncheckShowObj, !isOn);
    SetActive(CheckShowObj, isOn);
}

void AdReadyShowComponent::Describe(Fields& fields) {
    BaseSceneBehaviour::Describe(fields);
    fields.Optional("ADShowList", ADShowList);
}

void AdReadyShowComponent::OnEnable() {
    Subscribe<ShowAdvertisingLoadSuccessArg>(this, &AdReadyShowComponent::Apply);
    Apply();
}

void AdReadyShowComponent::Apply() {
    SetActive(ADShowList, Lauch::Advertising->RewardADReady());
}

}  // namespace game
