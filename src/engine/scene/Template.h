#pragma once

// Templates: scene-object trees as data.
//
//   {
//     "name": "Crate", "active": true, "layer": 0, "tag": "Untagged", "static": false,
//     "transform": {"$type": "Engine.Transform",          // optional; a registered transform
//                   "position": [0, 1, 0],                 // local
//                   "rotation": [0, 0, 0, 1] | "euler": [0, 90, 0],
//                   "scale": [1, 1, 1]},
//     "components": [{"$type": "Tolvan.Spinner", "enabled": true, "speed": 2.5}],
//     "children": [ ...trees... ]
//   }
//
// Components are created by registered type name and their fields read in order (see
// TypeRegistry.h for references inside the tree). Unknown types or bad values are logged
// and skipped; the rest of the tree is still built.
//
// Instantiate builds the copy, places it under the parent (or as a root of the active
// scene), names its root "<name>(Clone)" (children keep their names) and, if it is active
// in the hierarchy, runs Awake and OnEnable in pre-order before returning. Instantiating a
// live object copies current field values (copy assignment); registered handle fields that
// point inside the copied tree are pointed at the copies, others stay.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace tolvan::engine {

class GameObject;
class Transform;
struct TemplatePlan;

class Template {
public:
    Template() = default;
    explicit Template(nlohmann::json tree);
    // Parses JSON text; an invalid text gives an empty template (and an error logged).
    static Template Parse(std::string_view text);
    // Keeps `tree`, which must not change from here on, without a copy (several templates
    // may share one tree or parts of it).
    static Template Share(std::shared_ptr<const nlohmann::json> tree);

    bool empty() const;
    const std::string& name() const { return name_; }
    const nlohmann::json& tree() const;

    // Same as Object::Instantiate.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;

private:
    // Checked against the type registry once, again after registrations change.
    const TemplatePlan& Plan() const;
    // Both Instantiate forms; the pose, when given, is set before the copy wakes.
    GameObject* Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const;

    std::shared_ptr<const nlohmann::json> tree_;
    mutable std::shared_ptr<const TemplatePlan> plan_;
    std::string name_;
};

}  // namespace tolvan::engine
