/*
 * Routes the clicks of the listed buttons to one virtual OnClick, which gets the node's name and
 * the button, and logs empty entries.
 */
#include "tarnikhost/ui/BaseSceneBehaviour.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "tarnikhost/host/Log.h"

namespace tarnikhost {

void ReportMissingButton() {
    Log::Error("当前有按钮丢失 检测面板");
}

void ReportUnhandledClick(std::string_view name) {
    Log::Warning("有按钮被响应但是方法没有被重写:{0}", name);
}

void BaseSceneBehaviour::Describe(Fields& fields) {
    fields.Optional("addBtnListenerList", addBtnListenerList);
}

void BaseSceneBehaviour::OnWake() {
    for (Button* button : addBtnListenerList) {
        if (!button) {
            ReportMissingButton();
            continue;
        }
        // The handler holds a Ref, so a click after this component is destroyed does nothing.
        button->Clicked.Add([self = Ref(this), button] {
            if (self) self->OnClick(button->Node().Name, *button);
        });
    }
}

}  // namespace tarnikhost
