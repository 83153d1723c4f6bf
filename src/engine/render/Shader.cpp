/*
 * Keeps one program-wide registry of shaders by name, property names by number, and global
 * property values. Callers turn a name into an id once with PropertyToID and then use that id for
 * the global setters and getters. Ids stay valid for the whole run, as nothing here removes a
 * name.
 */
#include "engine/render/Shader.h"

#include <map>
#include <vector>

#include "engine/app/Log.h"
#include "engine/render/internal/PropertyTable.h"

namespace tolvan::engine {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    // The two mirror each other: ids maps a name to its position in names, so they must grow
    // together.
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
    PropertyTable globals;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

PropertyTable& Globals() { return TheRegistry().globals; }

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) {
        Debug::LogError("Shader.Find: a shader needs a name");
        return nullptr;
    }
    auto& shaders = TheRegistry().shaders;
    auto it = shaders.find(name);
    // Any non-empty name succeeds: the first request makes the shader, and the registry's pointer
    // keeps it alive so later requests get the same instance.
    if (it == shaders.end()) it = shaders.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    return it->second;
}

int Shader::PropertyToID(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.ids.find(name);
    if (it != r.ids.end()) return it->second;
    // Taken before the name is added, so ids run 0, 1, 2 in order of first use and double as
    // indexes into names.
    const int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::IdToProperty(int id) {
    static const std::string none;
    const auto& names = TheRegistry().names;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : none;
}

// Each value type has its own table, so one id can hold a float and a colour at the same time.
void Shader::SetGlobalFloat(int id, float value) { Globals().floats[id] = value; }
float Shader::GetGlobalFloat(int id) { return PropertyTable::Get(Globals().floats, id, 0.0f); }
void Shader::SetGlobalColor(int id, const Color& value) { Globals().colors[id] = value; }
Color Shader::GetGlobalColor(int id) { return PropertyTable::Get(Globals().colors, id, Color(0, 0, 0, 0)); }
void Shader::SetGlobalVector(int id, const Vector4& value) { Globals().vectors[id] = value; }
Vector4 Shader::GetGlobalVector(int id) { return PropertyTable::Get(Globals().vectors, id, Vector4::zero); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) { Globals().textures[id] = std::move(value); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) { return PropertyTable::Get(Globals().textures, id, {}); }
// Drops the values only; shaders and property ids remain.
void Shader::ClearGlobals() { Globals().Clear(); }

}  // namespace tolvan::engine
