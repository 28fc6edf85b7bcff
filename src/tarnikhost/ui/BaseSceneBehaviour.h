// The bases of scene components that point at other parts of their template.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tarnikhost/events/EventSubscriber.h"

namespace engine {
class Button;
}

namespace tarnikhost {

// What every owner of buttons logs.
void ReportMissingButton();
void ReportUnhandledClick(std::string_view name);

class AutoBindBehaviour : public Component {};

// Names a node by its path under a parent.
struct PanelStr {
    Ref<SceneObject> FindParent;
    std::string path;
};

// Hears its listed buttons, and its subscriptions end when it is destroyed.
class BaseSceneBehaviour : public AutoBindBehaviour, public Subscribing {
public:
    std::vector<Ref<Button>> addBtnListenerList;

    void Describe(Fields& fields) override;

protected:
    void OnWake() override;
    void OnDestroy() override { ReleaseSubscriber(); }
    virtual void OnClick(const std::string& name, Button&) { ReportUnhandledClick(name); }
    void UnEventSubscriberAll() { ReleaseSubscriber(); }
};

}  // namespace tarnikhost
