#pragma once

// Reads a mesh as templates name them (RenderJson.h: a built-in name or an inline mesh), for
// game records that carry a mesh of their own.

#include <memory>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class Mesh;
class ReadContext;

// nullptr for null; nullptr and an error for anything unreadable.
std::shared_ptr<Mesh> ReadMesh(const nlohmann::json& json, ReadContext& context);

}  // namespace tolvan::engine
