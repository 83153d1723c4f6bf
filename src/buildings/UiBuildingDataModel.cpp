/*
 * Maps registered type names to factories and builds a building's data model from the name its
 * desc gives.
 */
#include "buildings/UiBuildingDataModel.h"

#include <utility>

#include "engine/app/Log.h"

namespace tolvan {

std::map<std::string, UiBuildingDataModel::Factory, std::less<>>& UiBuildingDataModel::Kinds() {
    // Constructed on the first call, so registrations made during static initialization find a
    // ready map whatever the order of the source files.
    static std::map<std::string, Factory, std::less<>> kinds;
    return kinds;
}

void UiBuildingDataModel::RegisterKind(const std::string& typeName, Factory factory) {
    Kinds()[typeName] = std::move(factory);
}

void UiBuildingDataModel::UnregisterKind(const std::string& typeName) { Kinds().erase(typeName); }

std::unique_ptr<UiBuildingDataModel> UiBuildingDataModel::Create(const std::string& typeName,
                                                                 const std::string& descName) {
    if (typeName.empty()) {
        engine::Debug::LogError("provide DataModelType in ObjDesc " + descName);
        return nullptr;
    }
    const auto found = Kinds().find(typeName);
    // A kind registered with an empty factory counts as unknown, since calling an empty
    // std::function would throw.
    if (found == Kinds().end() || !found->second) {
        engine::Debug::LogErrorFormat("{}: DataModelType '{}' is not a data model kind of this client; no data model",
                                      descName, typeName);
        return nullptr;
    }
    return found->second();
}

}  // namespace tolvan
