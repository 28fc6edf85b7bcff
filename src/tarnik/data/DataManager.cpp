/*
 * Keeps the game's data modules in two structures that must agree: a map from exact type to
 * record, and a list of the same records sorted by falling priority. AddData fills both and Forget
 * clears both, while the passes that initialise, load, update and shut down walk the list. The
 * records come from the reference pool; the modules themselves are owned by m_Owned.
 */
#include <unordered_map>

#include "tarnik/Modules.h"
#include "tarnik/containers/TarnikLinkedList.h"
#include "tarnik/data/IDataManager.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnik/utility/Cast.h"

namespace tarnik {
namespace {

enum class DataStatus { None, Inited, Preloaded, Loaded, Unloaded };

struct DataInfo final : IReference {
    static DataInfo* Create(tarnik::Data* data) {
        Require(data, "Data is invalid");
        auto* info = ReferencePool::Acquire<DataInfo>();
        info->Data = data;
        return info;
    }

    // Assigning a fresh record resets the fields together, so a field added later is covered
    // without a change here.
    void Clear() override { *this = DataInfo(); }

    tarnik::Data* Data = nullptr;
    DataStatus Status = DataStatus::None;
    int Priority = Constant::DefaultPriority;
};

class DataManager final : public TarnikModule, public IDataManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override {
        for (const DataInfo* info : m_InOrder) {
            if (info->Data->IsLoaded) info->Data->OnUpdate(elapseSeconds, realElapseSeconds);
        }
    }

    void Shutdown() override {
        // Runs over the whole list before any record is dropped, so a module can still find the
        // others by type during its own Shutdown.
        for (auto* node = m_InOrder.Last(); node; node = node->Previous()) node->Value->Data->Shutdown();
        while (m_InOrder.First()) Forget(*m_InOrder.First()->Value);
    }

    Ref<Data> FindData(const Type& type) const override {
        const auto found = m_ByType.find(&type);
        return found == m_ByType.end() ? nullptr : found->second->Data;
    }

    std::vector<Data*> GetAllData() const override {
        std::vector<Data*> all;
        for (const DataInfo* info : m_InOrder) all.push_back(info->Data);
        return all;
    }

    void AddData(std::unique_ptr<Data> data, int priority) override {
        Require(data, "Can not add null data");
        const Type& type = data->GetType();
        Require(!FindData(type), "Data Type '{0}' is already exist.", type);

        DataInfo* info = DataInfo::Create(m_Owned.emplace_back(std::move(data)).get());
        info->Priority = priority;
        m_ByType[&type] = info;

        // Passing equal priorities as well keeps the order of adding among them: with 5, 3, 3, 1
        // in the list, a new 3 passes the first three and lands before the 1. If nothing is lower,
        // or the list is empty, it goes to the end.
        auto* lower = m_InOrder.First();
        while (lower && lower->Value->Priority >= priority) lower = lower->Next();
        lower ? m_InOrder.AddBefore(lower, info) : m_InOrder.AddLast(info);
    }

    void RemoveData(Data& data) override {
        const Type& type = data.GetType();
        // The map is keyed by type alone, so without this check a second object of the same type
        // would get the registered module removed in its place.
        Require(&Existing(type) == &data, "Data '{0}' is not the same instance.", type);
        data.Shutdown();
        Forget(*m_ByType.at(&type));
    }

    void InitAllData() override {
        for (const DataInfo* info : m_InOrder) info->Data->Init();
    }

    void LoadAllData() override {
        for (const DataInfo* info : m_InOrder) info->Data->Load();
    }

private:
    void Forget(DataInfo& info) {
        m_ByType.erase(&info.Data->GetType());
        m_InOrder.Remove(&info);
        info.Data->Expire();
        // Last, because the steps above reach the module through this record.
        ReferencePool::Release(&info);
    }

    std::unordered_map<const Type*, DataInfo*> m_ByType;
    TarnikLinkedList<DataInfo*> m_InOrder;
    // A module that was removed stays here, since its code may still be running.
    std::vector<std::unique_ptr<Data>> m_Owned;
};

}  // namespace

Ref<Data> IDataManager::GetData(std::string_view name) const {
    Require(!name.empty(), "Param data name invaild.");
    for (Data* data : GetAllData()) {
        // The list is in priority order, so if two modules report the same name, the one with the
        // higher priority is found.
        if (data->Name() == name) return data;
    }
    return nullptr;
}

Data& IDataManager::Existing(const Type& type) const {
    Data* data = FindData(type);
    Require(data, "Data Type '{0}' is not exist.", type);
    return *data;
}

void IDataManager::CreateData(const Type& type, int priority) {
    Require(type.Make, "Can not create data '{0}'.", type);
    AddData(CreateAs<Data>(type), priority);
}

void RegisterDataModule() {
    RegisterModule<IDataManager, DataManager>("Data");
}

}  // namespace tarnik
