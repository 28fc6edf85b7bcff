#include "tarnik/Modules.h"
#include "tarnik/objectpool/IObjectPoolManager.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnik/ui/IUIManager.h"

namespace tarnik {
namespace {

class UIInstanceObject final : public ObjectBase {
public:
    static UIInstanceObject* Create(std::string_view name, Object* uiInstance, IUIFormHelper* helper) {
        Require(helper, "ui helper is invalid.");
        auto* obj = ReferencePool::Acquire<UIInstanceObject>();
        obj->Initialize(name, uiInstance);
        obj->m_UIFormHelper = helper;
        return obj;
    }

    void Release(bool) override {
        if (m_UIFormHelper && Target()) m_UIFormHelper->ReleaseUIForm(*Target());
    }

private:
    Ref<IUIFormHelper> m_UIFormHelper;
};

class UIGroup final : public IUIGroup {
public:
    explicit UIGroup(std::string_view name) : m_Name(name) {}

    const std::string& Name() const override { return m_Name; }
    int UICount() const override { return static_cast<int>(m_UIForms.size()); }
    std::vector<Ref<IUIForm>> GetAllUIForms() const override { return m_UIForms; }
    const std::vector<Ref<IUIForm>>& UIForms() const override { return m_UIForms; }

    void Add(IUIForm& form) { m_UIForms.push_back(&form); }

    void Remove(IUIForm& form) {
        const auto found = std::find(m_UIForms.begin(), m_UIForms.end(), &form);
        Require(found != m_UIForms.end(), "UI group '{0}' not exists specified UI form '[{1}]{2}'.", m_Name,
                form.SerialId(), form.UIFormAssetName());
        m_UIForms.erase(found);
    }

    void Update(float elapseSeconds, float realElapseSeconds) {
        for (size_t i = 0; i < m_UIForms.size(); ++i) {
            if (IUIForm* form = m_UIForms[i]) form->OnUpdate(elapseSeconds, realElapseSeconds);
        }
    }

private:
    std::string m_Name;
    std::vector<Ref<IUIForm>> m_UIForms;
};

class UIManager final : public TarnikModule, public IUIManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override {
        while (!m_RecycleUIForms.IsEmpty()) {
            if (IUIForm* form = m_RecycleUIForms.Dequeue()) {
                form->OnRecycle();
                m_InstancePool->Unspawn(form->Handle());
            }
        }
        for (size_t i = 0; i < m_UIGroups.size(); ++i)
            m_UIGroups.At(i).second->Update(elapseSeconds, realElapseSeconds);
    }

    // The instances are released by their pool.
    void Shutdown() override {
        m_GroupList.clear();
        m_UIGroups.Clear();
        m_RecycleUIForms.Clear();
    }

    void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) override {
        Require(objectPoolManager, "Object pool manager is invalid.");
        m_InstancePool = objectPoolManager->CreateSingleSpawnObjectPool<UIInstanceObject>(
            "UI Instance Pool", ObjectPoolBase::Never, ObjectPoolBase::Unlimited, ObjectPoolBase::Never);
    }

    void SetUIFormHelper(IUIFormHelper* helper) override {
        Require(helper, "UI form helper is invalid.");
        m_UIFormHelper = helper;
    }

    int UIGroupCount() const override { return static_cast<int>(m_UIGroups.size()); }

    bool AddUIGroup(std::string_view name) override {
        RequireSetUp();
        if (!m_UIGroups.Add(std::string(name), std::make_unique<UIGroup>(name))) return false;
        m_GroupList.push_back(FindGroup(name));
        return true;
    }

    Ref<IUIGroup> GetGroup(std::string_view name) const override { return FindGroup(name); }
    const std::vector<IUIGroup*>& GetAllUIGroups() const override { return m_GroupList; }

    int UICount() const override {
        int count = 0;
        for (const IUIGroup* group : m_GroupList) count += group->UICount();
        return count;
    }

    Ref<IUIForm> GetUIForm(int uiId) const override {
        for (const IUIGroup* group : m_GroupList) {
            for (const Ref<IUIForm>& form : group->UIForms()) {
                if (form && form->SerialId() == uiId) return form;
            }
        }
        return nullptr;
    }

    Ref<IUIForm> OpenUIForm(std::string_view assetName, std::string_view groupName, const UserData& asset,
                            const UserData& userData) override {
        RequireSetUp();
        UIGroup* group = FindGroup(groupName);
        Require(group, "UI group '{0}' is not exist.", groupName);

        UIInstanceObject* instance = m_InstancePool.Spawn(assetName);
        const int serialId = ++m_Serial;
        const bool isNewInstance = !instance;
        if (isNewInstance) {
            instance = UIInstanceObject::Create(assetName, m_UIFormHelper->InstantiateUIForm(asset), m_UIFormHelper);
            m_InstancePool.Register(instance, true);
        }

        const Ref<IUIForm> form = m_UIFormHelper->CreateUIForm(*instance->Target(), *group, userData);
        Require(form, "Can not create ui in ui helper.");
        form->OnInit(serialId, assetName, *group, isNewInstance, userData);
        group->Add(*form);
        form->OnOpen(userData);
        return form;
    }

    void CloseUIForm(IUIForm* form, const UserData& userData) override {
        Require(form, "UI form is invalid.");
        const Ref<UIGroup> group = form->UIGroup().As<UIGroup>();
        Require(group, "UI group is invalid.");
        group->Remove(*form);
        form->OnClose(false, userData);
        m_RecycleUIForms.Enqueue(form);
    }

private:
    void RequireSetUp() const {
        Require(m_InstancePool, "You must set Object pool manager");
        Require(m_UIFormHelper, "You must set UI helper");
    }

    UIGroup* FindGroup(std::string_view name) const {
        const auto* group = m_UIGroups.Find(name);
        return group ? group->get() : nullptr;
    }

    OrderedMap<std::string, std::unique_ptr<UIGroup>> m_UIGroups;
    // Forms are looked up every frame, so the list that callers walk is kept ready.
    std::vector<IUIGroup*> m_GroupList;
    RingQueue<Ref<IUIForm>> m_RecycleUIForms;
    IObjectPool<UIInstanceObject> m_InstancePool;
    Ref<IUIFormHelper> m_UIFormHelper;
    int m_Serial = 0;
};

}  // namespace

void RegisterUIModule() {
    RegisterModule<IUIManager, UIManager>("UI");
}

}  // namespace tarnik
