// Sits beside a button: gives it its sound and vibration, and tells the bindings above how to route its click.
#pragma once

#include <functional>

#include "base/Enum.h"
#include "tarnikhost/ui/BaseSceneBehaviour.h"

namespace tarnikhost {

enum class ListenerType { None, Custom, Close };

inline EnumNames NamesOf(ListenerType) {
    using enum ListenerType;
    return NameTable<None, Custom, Close>();
}

// How buttons sound and feel. The game fills in RunState<ButtonFeedback>(); until then they are silent.
struct ButtonFeedback {
    std::function<void()> Vibrate;
    std::function<void(std::string_view soundName)> PlaySound;
    std::string ClickSoundName;
    std::string CloseSoundName;
};

class AutoAddListenerButton : public Component {
public:
    ListenerType listenerType = ListenerType::Custom;
    // The one binding that takes the click. Without it, every binding at or above the button does.
    Ref<AutoBindBehaviour> target;
    bool isNeedVibration = false;
    bool isNeedPlaySound = true;
    // Instead of the usual click or close sound.
    std::string SoundName;
    Ref<Button> btn;

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnWake() override;
    void OnDestroy() override;

private:
    void GiveFeedback();
    std::string_view ClickSound(const ButtonFeedback& feedback) const;
};

}  // namespace tarnikhost
