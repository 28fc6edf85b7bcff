// The module that owns the game's data modules, one per exact type. They are initialised, loaded and updated by falling
// priority, then in the order in which they were added, and shut down in reverse.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tarnik/Constant.h"
#include "tarnik/data/Data.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual Ref<Data> FindData(const Type& type) const = 0;
    virtual std::vector<Data*> GetAllData() const = 0;
    virtual void AddData(std::unique_ptr<Data> data, int priority = Constant::DefaultPriority) = 0;
    // Shuts it down.
    virtual void RemoveData(Data& data) = 0;
    virtual void InitAllData() = 0;
    virtual void LoadAllData() = 0;

    int DataCount() const { return static_cast<int>(GetAllData().size()); }
    void GetAllData(std::vector<Data*>* results) const { EmptiedResults(results) = GetAllData(); }
    bool HasData(std::string_view name) const { return !name.empty() && GetData(name); }
    Ref<Data> GetData(std::string_view name) const;

    template <class T>
    bool HasData() const {
        return FindData(TypeOf<T>());
    }

    // Throws if there is none.
    template <class T>
    Ref<T> GetData() const {
        return static_cast<T*>(&Existing(TypeOf<T>()));
    }

    template <std::derived_from<Data> T>
    void AddData(int priority = Constant::DefaultPriority) {
        CreateData(Types::Register<T>(), priority);
    }

    template <class T>
    void RemoveData() {
        RemoveData(Existing(TypeOf<T>()));
    }

protected:
    Data& Existing(const Type& type) const;

private:
    void CreateData(const Type& type, int priority);
};

}  // namespace tarnik
