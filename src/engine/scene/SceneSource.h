#pragma once

// Where scene contents come from: a scene name → its description. The asset layer adds a
// source over bundles; content and tests register descriptions in SceneRegistry.
//
// A description is {"roots": [object tree, ...]} (object trees as in Template.h); a bare
// array of trees is accepted too. A reference may name another root of the same scene:
// {"$path": "/IntroScreen/LoadingBar"} (TypeRegistry.h). Content scenes: ContentSceneSource.h.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    // The description of `name`, or nothing if this source does not have it.
    virtual std::optional<nlohmann::json> FindScene(std::string_view name) = 0;
};

// In-memory descriptions by exact name. The scene manager always asks it (after the sources
// added to it).
class SceneRegistry final : public ISceneSource {
public:
    static SceneRegistry& Instance();

    void Register(std::string name, nlohmann::json description);
    void Remove(std::string_view name);
    void Clear();
    bool Has(std::string_view name) const;
    std::optional<nlohmann::json> FindScene(std::string_view name) override;

private:
    std::map<std::string, nlohmann::json, std::less<>> scenes_;
};

}  // namespace tolvan::engine
