#include "world/DesignDB.h"

#include "engine/Log.h"

namespace tolvan {

void DesignDB::Register(std::shared_ptr<ObjDesc> desc) {
    if (!desc) {
        engine::Debug::LogError("DesignDB: refusing to register an empty record");
        return;
    }
    if (!IsValidDescId(desc->id)) {
        engine::Debug::LogErrorFormat("DesignDB: refusing to register a record with invalid desc id {}",
                                      desc->id);
        return;
    }
    objectMap[desc->id] = std::move(desc);
}

std::shared_ptr<ObjDesc> DesignDB::GetById(int32_t descId) const {
    const auto found = objectMap.find(descId);
    return found == objectMap.end() ? nullptr : found->second;
}

}  // namespace tolvan
