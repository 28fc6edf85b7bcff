/*
 * Builds a shadow pass once, at start. An orthographic camera renders the caster layers into a
 * square texture, which the projector on the same object uses as its mask. Both get the same size
 * and clip planes, so that the mask falls where the camera saw the casters.
 */
#include "game/common/effects/ProjectionComponent.h"

#include "engine/content/Fields.h"

namespace game {
namespace {

// Before every camera that shows the shadows.
constexpr float ShadowCameraDepth = -100;

// Joins the bits of the named layers; an empty list gives 0, which is no layer.
LayerMask MaskOfLayers(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) mask |= MaskOf(LayerNamed(name));
    return mask;
}

}  // namespace

void ProjectionComponent::Describe(Fields& fields) {
    fields.Optional("ShowCameraLine", ShowCameraLine);
    fields.Optional("CameraAssistLineColor", CameraAssistLineColor);
    fields.Optional("mProjectorSize", mProjectorSize);
    fields.Optional("mRenderTexSize", mRenderTexSize);
    fields.Optional("mLayerCaster", mLayerCaster);
    fields.Optional("mLayerIgnoreReceiver", mLayerIgnoreReceiver);
    fields.Optional("replaceshader", replaceshader);
}

void ProjectionComponent::OnStart() {
    mShadowRT = std::make_shared<RenderTexture>("ShadowRT", mRenderTexSize, mRenderTexSize);

    // The Projector must already be on the object, whereas the camera is added here.
    mProjector = Node().GetComponent<Projector>();
    mProjector->OrthographicSize = mProjectorSize;
    mProjector->IgnoreLayers = MaskOfLayers(mLayerIgnoreReceiver);
    mProjector->Mask = mShadowRT;

    mShadowCam = &Node().AddComponent<Camera>();
    mShadowCam->BackgroundColor = {0, 0, 0, 1};
    mShadowCam->Orthographic = true;
    mShadowCam->OrthographicSize = mProjectorSize;
    mShadowCam->Depth = ShadowCameraDepth;
    // Copied once, so the projector's planes have to be set before this component starts.
    mShadowCam->NearClipPlane = mProjector->NearClipPlane;
    mShadowCam->FarClipPlane = mProjector->FarClipPlane;
    mShadowCam->TargetTexture = mShadowRT;
    SwitchCommandBuffer();
}

void ProjectionComponent::SwitchCommandBuffer() {
    mShadowCam->CullingMask = MaskOfLayers(mLayerCaster);
    mShadowCam->ReplacementShader = replaceshader;
}

}  // namespace game
