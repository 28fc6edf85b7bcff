#include "tarnikhost/host/DataComponent.h"

#include "engine/content/Fields.h"
#include "tarnik/utility/Cast.h"
#include "tarnik/utility/Utility.h"

namespace tarnikhost {

void DataItem::Describe(Fields& fields) {
    fields.Optional("enable", enable);
    fields.Required("dataTypeName", dataTypeName);
}

void DataComponent::Describe(Fields& fields) {
    fields.Optional("dataItems", dataItems);
}

// All are created before any is added, so one bad entry leaves no half of the game running.
void DataComponent::OnStart() {
    std::vector<std::unique_ptr<Data>> modules;
    for (const DataItem& item : dataItems) {
        if (!item.enable) continue;
        const Type* type = Utility::Assembly::GetType(item.dataTypeName);
        if (!type) return Log::Error("Can not find data type '{0}'.", item.dataTypeName);
        if (!type->Make) return Log::Error("Can not create data instance '{0}'.", item.dataTypeName);
        modules.push_back(CreateAs<Data>(*type));
    }
    for (std::unique_ptr<Data>& module : modules) AddData(std::move(module));
}

}  // namespace tarnikhost
