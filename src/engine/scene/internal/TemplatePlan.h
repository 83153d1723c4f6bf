#pragma once

// A template tree checked once against the type registry: types found, fields matched to
// their JSON values, errors collected. Building copies from the plan does no lookups by
// name (engine-internal; Template keeps one and rebuilds it when registrations change).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class TypeInfo;
struct FieldInfo;

struct TemplatePlan {
    struct FieldRead {
        const FieldInfo* field;
        const nlohmann::json* value;
    };
    // One class of a component's chain, most derived first.
    struct Level {
        const TypeInfo* type = nullptr;
        std::vector<FieldRead> reads;
    };
    struct ComponentPlan {
        const TypeInfo* type = nullptr;
        std::optional<bool> enabled;
        std::vector<Level> levels;
    };
    struct Node {
        std::string name = "GameObject";
        // `name` as every object built from the node shares it.
        const std::string* sharedName = nullptr;
        bool active = true;
        int layer = 0;
        bool isStatic = false;
        const std::string* tag = nullptr;         // interned, as objects keep it
        const TypeInfo* transformType = nullptr;  // nullptr: a plain Transform
        ComponentPlan transform;
        std::vector<ComponentPlan> components;
        std::vector<Node> children;
        std::vector<std::string> errors;  // logged at each build
    };

    // The tree must outlive the plan (the plan points into it).
    static std::shared_ptr<TemplatePlan> Compile(std::shared_ptr<const nlohmann::json> tree);
    // One string for each distinct name (or tag) for the rest of the run: objects keep
    // pointers to it past their template's and their plan's lifetime. Names and tags come
    // from content, so the set stays as small as the content's set of them.
    static const std::string* Intern(std::string_view name);

    std::shared_ptr<const nlohmann::json> tree;
    std::uint64_t generation = 0;
    Node root;
    // The root's name as a copy from the template carries it.
    const std::string* cloneName = nullptr;
    bool valid = false;
};

}  // namespace tolvan::engine
