// The module that opens and closes forms in named groups and reuses their instances. The engine layer implements the
// forms and the helper, as Objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/UserData.h"
#include "tarnik/Prelude.h"

namespace tarnik {

class IObjectPoolManager;
class IUIForm;

class IUIGroup : public Object {
public:
    virtual const std::string& Name() const = 0;
    virtual int UICount() const = 0;
    // A copy, in the order of opening.
    virtual std::vector<Ref<IUIForm>> GetAllUIForms() const = 0;
    // The same without the copy, for a walk that opens and closes nothing.
    virtual const std::vector<Ref<IUIForm>>& UIForms() const = 0;
};

class IUIForm {
public:
    virtual ~IUIForm() = default;

    virtual int SerialId() const = 0;
    virtual const std::string& UIFormAssetName() const = 0;
    // The instance.
    virtual Object* Handle() const = 0;
    virtual Ref<IUIGroup> UIGroup() const = 0;

    virtual void OnInit(int serialId, std::string_view uiFormAssetName, IUIGroup& uiGroup, bool isNewInstance,
                        const UserData& userData) = 0;
    virtual void OnOpen(const UserData& userData) = 0;
    virtual void OnClose(bool isShutdown, const UserData& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

class IUIFormHelper {
public:
    virtual ~IUIFormHelper() = default;
    virtual Object* InstantiateUIForm(const UserData& uiFormAsset) = 0;
    virtual IUIForm* CreateUIForm(Object& uiFormInstance, IUIGroup& uiGroup, const UserData& userData) = 0;
    virtual void ReleaseUIForm(Object& uiFormInstance) = 0;
};

class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) = 0;
    virtual void SetUIFormHelper(IUIFormHelper* helper) = 0;

    virtual int UIGroupCount() const = 0;
    // False if the name is taken.
    virtual bool AddUIGroup(std::string_view uiGroupName) = 0;
    virtual Ref<IUIGroup> GetGroup(std::string_view uiGroupName) const = 0;
    virtual const std::vector<IUIGroup*>& GetAllUIGroups() const = 0;

    // The open forms of all groups.
    virtual int UICount() const = 0;
    virtual Ref<IUIForm> GetUIForm(int uiId) const = 0;
    virtual Ref<IUIForm> OpenUIForm(std::string_view uiAssetName, std::string_view uiGroupName, const UserData& uiAsset,
                                    const UserData& userData = {}) = 0;
    // The form leaves its group before its OnClose; its instance becomes free in the next update.
    virtual void CloseUIForm(IUIForm* uiForm, const UserData& userData = {}) = 0;
};

}  // namespace tarnik
