#pragma once

// The design database: every design record by desc id, cached for the whole run.
// Records reach it through Register (built-in data, the bundle loader, test fixtures);
// lookups never fail loudly: an unknown id or a record of another class yields none.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "world/ObjDesc.h"

namespace tolvan {

class DesignDB {
public:
    // Adds a record, replacing an earlier one with the same id. A record without a
    // valid id is refused (logged) so no lookup can ever return it.
    void Register(std::shared_ptr<ObjDesc> desc);

    std::shared_ptr<ObjDesc> GetById(int32_t descId) const;

    template <typename T>
    std::shared_ptr<T> GetById(int32_t descId) const {
        return std::dynamic_pointer_cast<T>(GetById(descId));
    }

    template <typename T>
    bool TryGetById(int32_t descId, std::shared_ptr<T>& desc) const {
        desc = GetById<T>(descId);
        return desc != nullptr;
    }

    template <typename T>
    bool IsOfTypeById(int32_t descId) const {
        return GetById<T>(descId) != nullptr;
    }

    static bool IsValidDescId(int32_t maybeDescId) { return maybeDescId > 0; }

    // The records the app package ships with, until the design bundles are read: a JSON
    // array of objects with "kind" (the record class), "id" and the record's fields.
    // A record of an unknown kind or with a field of the wrong type is logged and skipped;
    // the rest still load. Returns how many were registered.
    int LoadRecords(const nlohmann::json& records);
    // LoadRecords of the content asset "Design/Records"; 0 when it is missing.
    int LoadFromContent();

private:
    std::unordered_map<int32_t, std::shared_ptr<ObjDesc>> objectMap;
};

}  // namespace tolvan
