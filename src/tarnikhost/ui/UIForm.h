// What the core's form module drives in the scene: it attaches the logic, plays the animations, lets the logic close
// only after them, and keeps its faults from the other forms.
#pragma once

#include "tarnik/event/GameEventArgs.h"
#include "tarnik/ui/IUIManager.h"
#include "tarnikhost/ui/FormAnimation.h"

namespace tarnikhost {

class UIFormLogic;

// Carries an open's arguments through the core.
struct ShowUIInfo : IReference {
    static ShowUIInfo* Create(const Type* uiLogicType, const base::UserData& userData);
    void Clear() override { *this = {}; }

    const Type* UILogicType = nullptr;
    base::UserData UserData;
};

struct ShowUIOpenEventArg : PooledEvent<ShowUIOpenEventArg> {
    std::string OpenUIName;
    auto Payload() { return std::tie(OpenUIName); }
};

// Sent when the close begins.
struct ShowUICloseEventArg : PooledEvent<ShowUICloseEventArg> {
    std::string CloseUIName;
    auto Payload() { return std::tie(CloseUIName); }
};

class UIForm : public Component, public IUIForm {
public:
    // The world is not drawn while such a form shows. Its logic says so in OnInit.
    bool IsFullScreenUI = false;

    int SerialId() const override { return m_SerialId; }
    const std::string& UIFormAssetName() const override { return m_UIFormAssetName; }
    Object* Handle() const override;
    Ref<IUIGroup> UIGroup() const override { return m_UIGroup; }
    Ref<UIFormLogic> Logic() const { return m_UIFormLogic; }
    bool BlocksControl() const { return windowInfo && windowInfo->mBlockCtrl; }
    // That of its group, which decides what it is drawn over.
    WindowType GroupType() const { return m_GroupType; }
    // A dialog or a page, which keeps the player from what lies under it until it is answered.
    bool IsDialog() const { return m_GroupType == WindowType::Modal || m_GroupType == WindowType::ModalUpCoins; }
    bool IsOpen() const { return m_Stage == Stage::Open; }
    bool IsClosing() const { return m_Stage == Stage::Closing; }

    void OnInit(int serialId, std::string_view uiFormAssetName, IUIGroup& uiGroup, bool isNewInstance,
                const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRecycle() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Ends a close, however far its animation has got.
    void FinishClose();

private:
    enum class Stage { Closed, Open, Closing };

    template <class Step>
    bool Run(const char* stepName, Step step);
    static Routine Close(Ref<UIForm> form, Routine animation);
    void HideWhileCovered();

    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    Ref<IUIGroup> m_UIGroup;
    WindowType m_GroupType = WindowType::Normal;
    Ref<UIFormLogic> m_UIFormLogic;
    Ref<CanvasGroup> canvasGroup;
    Ref<WindowInfo> windowInfo;
    FormAnimation m_Animation;
    // Its close buttons and any window of it, which do not show while another dialog lies over it.
    std::vector<Ref<CanvasGroup>> m_HiddenWhileCovered;
    bool m_IsHidden = false;
    Stage m_Stage = Stage::Closed;
    RoutineId m_CloseRoutine = RoutineId::None;
};

class UIHelperBase : public Component, public IUIFormHelper {};

class DefaultUIFormHelper : public UIHelperBase {
public:
    Object* InstantiateUIForm(const UserData& uiFormAsset) override;
    IUIForm* CreateUIForm(Object& uiFormInstance, IUIGroup& uiGroup, const UserData& userData) override;
    void ReleaseUIForm(Object& uiFormInstance) override;
};

}  // namespace tarnikhost
