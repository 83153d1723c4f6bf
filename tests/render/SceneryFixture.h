/*
 * Turns JSON text into live objects for a test and clears them away afterwards. A case assembles
 * its text, often from Prop fragments, passes it to Build, and then looks up and measures the
 * result through the static helpers, which work on the engine's global object list or on a given
 * parent. Construction records the root objects that already exist, and destruction removes the
 * roots that are not in that record. Components that act over time need NextFrame between building
 * and checking.
 */
#pragma once

// Scenery built from scene data, the way a loaded scene wakes it, and every root object a
// case made (the components' own included) destroyed when the case ends.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"

namespace tolvan::testing {

class SceneryFixture : public ::testing::Test {
protected:
    // Types are registered before a case can build anything, since the JSON names its components
    // by $type.
    SceneryFixture() : before(Roots()) { RegisterClientTypes(); }
    ~SceneryFixture() override {
        // Roots returns a list of its own, so destroying objects does not disturb the loop. Player
        // and log are members and still alive at this point.
        for (engine::GameObject* root : Roots())
            if (std::find(before.begin(), before.end(), root) == before.end()) engine::Object::DestroyImmediate(root);
    }

    static std::vector<engine::GameObject*> Roots() {
        std::vector<engine::GameObject*> roots;
        for (engine::GameObject* object : engine::GameObject::AllObjects(true))
            if (object->ParentObject() == nullptr) roots.push_back(object);
        return roots;
    }
    // The tree as a scene holds it: its root keeps its name.
    static engine::GameObject* Build(const std::string& json) {
        engine::GameObject* root = engine::Object::Instantiate(engine::Template(nlohmann::json::parse(json)));
        // Instantiating does not keep the plain name, so it is set again from the text; without a
        // "name" entry the object keeps the one it has.
        root->SetName(nlohmann::json::parse(json).value("name", root->name()));
        return root;
    }
    // A mesh filter and renderer of a unit quad drawn with a material of that name.
    static std::string Prop(const std::string& name, const std::string& material, const std::string& at = "[0, 0, 0]",
                            const std::string& more = "") {
        // The position is JSON array text. The extra text lands inside the components array, right
        // after the renderer, so it has to begin with a comma.
        return R"({"name": ")" + name + R"(", "transform": {"position": )" + at +
               R"(}, "components": [{"$type": "Engine.MeshFilter", "mesh": "Quad"}, {"$type": "Engine.MeshRenderer", "materials": [{"shader": "Tolvan/Vertex Color Diffuse", "name": ")" +
               material + R"("}]})" + more + "]}";
    }
    // Looks at direct children only and returns the first match, or null.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        for (std::size_t i = 0; i < parent->ChildObjectCount(); ++i)
            if (parent->ChildObject(i)->name() == name) return parent->ChildObject(i);
        return nullptr;
    }
    static std::vector<std::string> ChildNames(const engine::GameObject* parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent->ChildObjectCount(); ++i) names.push_back(parent->ChildObject(i)->name());
        return names;
    }
    static engine::GameObject* Root(const std::string& name) {
        // An object whose destruction is requested can still be listed, so it is passed over and
        // counts as gone.
        for (engine::GameObject* root : Roots())
            if (root->name() == name && !root->IsDestroyRequested()) return root;
        return nullptr;
    }
    static std::size_t VerticesOf(const engine::GameObject* object) {
        const auto* filter = object->GetComponent<engine::MeshFilter>();
        // No mesh filter and a filter without a mesh both give 0.
        return filter != nullptr && filter->sharedMesh() ? filter->sharedMesh()->vertices().size() : 0;
    }
    void NextFrame() { player.RunFrames(1, 0.02); }

    engine::Player player;
    LogCapture log;
    // The destructor only compares these pointers and never follows them, so a root that went away
    // during the case does no harm here.
    std::vector<engine::GameObject*> before;
};

}  // namespace tolvan::testing
