/*
 * Turns the object parallel to the camera's view instead of aiming it at the camera's position, so
 * where it stands makes no difference. It does so at the start, and every frame if
 * needUpdateRefresh is set.
 */
#include "tarnikhost/util/LookCamera.h"

#include "engine/content/Fields.h"
#include "tarnikhost/util/SceneNodeExtension.h"

namespace tarnikhost {

void LookCamera::LookAtCamera() {
    if (!lookCamera) {
        lookCamera = Camera::Main();
        return;
    }
    const Vec3 view = lookCamera->Node().Forward();
    Node().SetRotation(SceneNodeExtension::GetLookTarget(Vec3(0), isLookBack ? view : -view, Axis::Forward));
}

void LookCamera::Describe(Fields& fields) {
    fields.Optional("lookCamera", lookCamera);
    fields.Optional("isLookBack", isLookBack);
    fields.Optional("needUpdateRefresh", needUpdateRefresh);
}

void LookCamera::OnWake() {
    if (!lookCamera) lookCamera = Camera::Main();
}

void LookCamera::OnFrame() {
    if (needUpdateRefresh) LookAtCamera();
}

}  // namespace tarnikhost
