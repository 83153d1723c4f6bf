/*
 * Keeps scene descriptions in one map for the whole process, created when Instance is first
 * called.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/SceneSource.h"

namespace tolvan::engine {

SceneRegistry& SceneRegistry::Instance() {
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::Register(std::string name, nlohmann::json description) {
    // Registering a name again replaces its description.
    scenes_[std::move(name)] = std::move(description);
}

void SceneRegistry::Remove(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) scenes_.erase(it);
}

void SceneRegistry::Clear() { scenes_.clear(); }

bool SceneRegistry::Has(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::optional<nlohmann::json> SceneRegistry::FindScene(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return std::nullopt;
    // Returned as a copy, so replacing or removing the entry later does not change what the caller
    // holds.
    return it->second;
}

}  // namespace tolvan::engine
