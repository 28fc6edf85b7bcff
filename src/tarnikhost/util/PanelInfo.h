// A reference to a component that is either bound or looked up by path whenever it is asked for.
#pragma once

#include "tarnikhost/ui/BaseSceneBehaviour.h"
#include "tarnikhost/util/SceneNodeExtension.h"

namespace tarnikhost {

template <class T>
struct PanelInfo : PanelStr {
    Ref<T> BindTarget;

    Ref<T> Value() const { return BindTarget ? BindTarget : SceneNodeExtension::FindComponent<T>(*FindParent, path); }
};

}  // namespace tarnikhost
