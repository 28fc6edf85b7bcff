// A request to change some of the camera rig's settings and leave the others.
#pragma once

#include "engine/Math.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

template <class T>
struct ChangeStr {
    bool IsChange = false;
    T Value{};

    static ChangeStr CantChangeStr() { return {}; }
};

struct CameraVirtualRigControl {
    ChangeStr<float> OrthographicSize;
    ChangeStr<Vec3> Angle;
    ChangeStr<Vec3> OffSet;
};

}  // namespace tarnikhost
