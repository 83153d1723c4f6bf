#pragma once

// Reads a material as templates name them (RenderJson.h: a name or a description), for game
// records and components that carry a material of their own.

#include <memory>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class Material;
class ReadContext;

// nullptr for null; nullptr and an error for anything unreadable.
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& json, ReadContext& context);

}  // namespace tolvan::engine
