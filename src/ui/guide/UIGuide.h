// Darkens the screen except for one control of another form, points at it, and takes the tap in its place.
#pragma once

#include <functional>
#include <span>

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "tarnik/event/GameEventArgs.h"

namespace game {

struct ShowGuideEventArg : PooledEvent<ShowGuideEventArg> {
    enum class FingerPosition { LeftTop, RightTop, LeftBottom, RightBottom };

    // The hole's centre and size, as shares of the screen.
    Vec2 ViewPosition{0};
    Vec2 ViewRectSize{0};
    FingerPosition FingerPositionType{};
    // Does what the control would do.
    std::function<void()> BtnAction;
    auto Payload() { return std::tie(ViewPosition, ViewRectSize, FingerPositionType, BtnAction); }
};

// What of a form the guide's hand does not lie over, though it is neither words nor a button, such as a row of stars
// that rates something.
class KeptClearOfHand : public Component {};

struct UIGuideBind : UIBindSceneBehaviour {
    Ref<Image> HoleImage;
    // Points up when it is not turned.
    Ref<SceneObject> Finiger;
    Ref<RectTransform> btn_Guide;

    void Describe(Fields& fields) override;
};

// The overlay belongs to the form of the control that it points at: it stands back while a dialog lies over that form,
// which then takes the taps, and it is dropped when the form closes, as its hole would lead nowhere.
class UIGuide : public UIFormLogicBindBehaviour<UIGuideBind> {
public:
    // Queues the guide for a control, with the finger at its lower right.
    static void PointAt(const RectTransform& control, std::function<void()> action);

    // The form whose control the overlay shows now, if it shows one.
    Ref<tarnikhost::UIForm> PointsInto() const;

private:
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    ButtonRoutes Buttons() override {
        return {{"btn_Guide", {this, &UIGuide::OnTap}}, {"HoleImage", {this, &UIGuide::Nudge}}};
    }
    void OnShowGuide(const UserData& sender, const ShowGuideEventArg& e);
    void Forget();
    void SetHoleSize(Vec2 size);
    void MoveEnd();
    // How far the hand reaches into the hole, and how much it covers there of what it should keep clear of.
    struct Hang {
        float Reached = 0;
        float Covered = 0;
        bool IsOverMiddle = false;
        // Further in than the least.
        bool ReachesFurther = false;
    };
    Hang ReachIntoHole(SceneObject& finger, Vec2 centre, Vec2 toCorner, std::span<const Rect> kept);
    void OnTap();
    // A tap on the mask, beside the hole: the hand beckons to where the tap is wanted.
    void Nudge();
    void HideOverlay();

    Vec2 currentRectSize{0};
    Vec2 viewPosition{0};
    std::function<void()> btnAction;
    Tween m_Shrink;
    ShowGuideEventArg::FingerPosition fingerPositionType{};
    // Of the control's form, when the control is on one.
    Ref<tarnikhost::UIForm> m_Owner;
    Ref<Object> m_OwnersOpening;
};

struct UIGuideBtnBind : UIBindSceneBehaviour {};
class UIGuideBtn : public UIFormLogicBindBehaviour<UIGuideBtnBind> {};

}  // namespace game
