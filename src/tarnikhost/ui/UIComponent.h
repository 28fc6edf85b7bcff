// Opens and closes forms, each named by its logic class. It also owns the stage that they stand on: the interface's
// camera, and for each window type a canvas with a dimming background.
#pragma once

#include "base/OrderedMap.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tarnikhost/host/TarnikComponent.h"
#include "tarnikhost/ui/UIForm.h"
#include "tarnikhost/ui/UIFormLogic.h"

namespace tarnikhost {

class UIComponent : public TarnikComponent {
public:
    static constexpr float UIWIDTH = 750;
    static constexpr float UIHEIGHT = 1334;
    static inline Ref<Camera> UICamera;

    Sprite UIBgSprite;
    Color UIBgColor{0, 0, 0, 0.78f};

    // By T's row of the UIForm table. A form is never open twice: one that is open is opened again with the new data,
    // or without `canRepetitionShow` left as it is.
    template <class T>
    Ref<T> OpenUIForm(const UserData& userData = {}, bool canRepetitionShow = true) {
        return dynamic_cast<T*>(OpenConfigured(SceneObject::Constructible<T>(), userData, canRepetitionShow));
    }
    // The same by the name of a registered logic class, for a caller that needs nothing else of the form.
    void OpenUIForm(std::string_view formName, const UserData& userData = {});
    template <class T>
    Ref<T> OpenUIForm(std::string_view uiAssetName, std::string_view uiGroupName, SceneObject& uiAsset,
                      const UserData& userData) {
        return dynamic_cast<T*>(Open(SceneObject::Constructible<T>(), uiAssetName, uiGroupName, uiAsset, userData));
    }

    // By exact type. A form counts as closed from the request on.
    template <class T>
    Ref<T> GetUIForm() const {
        return static_cast<T*>(FindOpen(TypeOf<T>()));
    }

    template <class T>
    void CloseUIForm(const UserData& userData = {}) {
        if (const UIFormLogic* logic = FindOpen(TypeOf<T>())) CloseUIForm(logic->UIForm(), userData);
    }
    // Does nothing for a form that is closed or closing.
    void CloseUIForm(IUIForm* uiForm, const UserData& userData = {});
    void CloseAllForm();

    // Builds every form of the UIForm table, so that a mistake in one is found while the game loads and not when the
    // player first asks for that form. Throws at the first that can not be opened.
    void CheckFormTemplates() const;

    int UIGroupCount() const { return m_UIManager->UIGroupCount(); }
    int UIFormCount() const { return m_UIManager->UICount(); }
    // Those that can be seen, the closing ones too, in the order of opening.
    const std::vector<Ref<UIForm>>& ShowingForms() const { return m_ShowingForms; }
    // Whether an open dialog is drawn over the form, and so takes the player's taps in its place.
    bool IsCovered(const UIForm& form) const;
    // The open dialog that nothing covers, if any.
    Ref<UIForm> TopDialog() const;
    Ref<SceneObject> GetuiGroupParent(std::string_view uiGroupName) const;
    Ref<SceneObject> GetBg(std::string_view groupName) const;

    void AddFullScreenKey() { ChangeFullScreenKeys(1); }
    void RemoveFullScreenKey() { ChangeFullScreenKeys(-1); }
    // For UIForm.
    void OpenShowingForm(UIForm& form);
    void RemoveShowingForm(UIForm& form);

    void Describe(Fields& fields) override;

private:
    void OnWake() override { m_UIManager = WakeWith<IUIManager>("ui"); }
    void OnStart() override;
    void CreateCamera();
    void CreateGroup(const std::string& name, int rank);

    UIFormLogic* OpenConfigured(const Type& logicType, const UserData& userData, bool canRepetitionShow);
    UIFormLogic* Open(const Type& logicType, std::string_view uiAssetName, std::string_view uiGroupName,
                      SceneObject& uiAsset, const UserData& userData);
    UIFormLogic* FindOpen(const Type& logicType) const;
    // Whether the background is put under the form: it asks for it, or it is a dialog opened over another, which then
    // must not show through or seem to be in use.
    bool Dims(const UIForm& form) const;
    void DimBehind(const UIForm& form);
    // Under the topmost form of the group that dims, other than one that is leaving, or nowhere.
    void DimTopOf(const IUIGroup& group, const UIForm* leaving = nullptr);
    void ChangeFullScreenKeys(int change);

    Ref<IUIManager> m_UIManager;
    std::string m_UIHelperTypeName = "TarnikHost.DefaultUIFormHelper";
    Ref<UIHelperBase> m_CustomUIHelper;
    Ref<SceneObject> m_InstanceRoot;
    OrderedMap<std::string, Ref<SceneObject>> m_UIGroupNodeDict;
    OrderedMap<std::string, Ref<SceneObject>> hieraarchyBgDict;
    std::vector<Ref<UIForm>> m_ShowingForms;
    int m_FullScreenKeyCount = 0;
};

}  // namespace tarnikhost
