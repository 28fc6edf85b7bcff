// The scene's front of the data modules. It creates those that the scene lists, in that order.
#pragma once

#include "tarnik/data/IDataManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// One entry of the scene's list. OnStart skips a disabled entry before it looks the name up, so a
// name that cannot be found does no harm there.
struct DataItem {
    bool enable = true;
    std::string dataTypeName;

    void Describe(Fields& fields);
};

// Passes the IDataManager calls on to the core module that OnWake fetches, so none of them may
// come before the wake.
class DataComponent : public TarnikComponent, public IDataManager {
public:
    using IDataManager::AddData, IDataManager::GetAllData, IDataManager::RemoveData;

    Ref<Data> FindData(const Type& type) const override { return m_DataManager->FindData(type); }
    std::vector<Data*> GetAllData() const override { return m_DataManager->GetAllData(); }
    void AddData(std::unique_ptr<Data> data, int priority = Constant::DefaultPriority) override {
        m_DataManager->AddData(std::move(data), priority);
    }
    void RemoveData(Data& data) override { m_DataManager->RemoveData(data); }
    void InitAllData() override { m_DataManager->InitAllData(); }
    void LoadAllData() override { m_DataManager->LoadAllData(); }

    void Describe(Fields& fields) override;

private:
    void OnWake() override { m_DataManager = WakeWith<IDataManager>("Data"); }
    // Builds the enabled entries and adds them through AddData with the default priority, which
    // needs m_DataManager from OnWake.
    void OnStart() override;

    // Set once on waking; WakeWith reports a missing module as fatal.
    Ref<IDataManager> m_DataManager;
    std::vector<DataItem> dataItems;
};

}  // namespace tarnikhost
