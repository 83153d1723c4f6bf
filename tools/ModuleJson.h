#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/ClassInfo.h"
#include "protocol/IModule.h"

namespace tolvan::tools {

// A module as JSON: {"class": "FarmerSpawnModule", "<field>": value, ...} with the
// catalogue's field names. Enums are member names (numbers for unnamed values), nested
// modules are objects or null for an empty field, collections are arrays.
nlohmann::ordered_json moduleToJson(const protocol::IModule& module);

// The inverse. "class" may be left out of a nested object, which then is of the
// field's declared class. Fields not given keep the empty module's values. Throws
// std::runtime_error naming the path of a bad value.
std::unique_ptr<protocol::IModule> moduleFromJson(const nlohmann::json& json,
                                                  const protocol::ClassInfo* declared = nullptr);

}  // namespace tolvan::tools
