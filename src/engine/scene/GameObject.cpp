/*
 * Creates scene objects, switches them on and off, and finds them by name, tag or component type.
 * Creation, activation of subtrees and attaching of components are handed to the World singleton;
 * the code here checks arguments and picks the case first. Searches walk the loaded scenes' roots
 * and then the persistent scene's, depth first, and return raw pointers. Two flags carry the
 * active state: activeSelf_ is the object's own switch, while activeInHierarchy_ is what searches
 * test.
 */
#include "engine/scene/GameObject.h"

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/internal/TemplatePlan.h"
#include "engine/scene/internal/World.h"

namespace tolvan::engine {

// A farm holds a few hundred thousand objects: each stays within two cache lines.
static_assert(sizeof(GameObject) <= 128);

namespace {
// Looked up once: every object starts with it, and a farm makes a few hundred thousand.
const std::string* Untagged() {
    static const std::string* const untagged = TemplatePlan::Intern("Untagged");
    return untagged;
}
}  // namespace

GameObject::GameObject() : tag_(Untagged()) {}

// The list is emptied by hand because std::vector promises no order for destroying its elements.
// The transform is first in the list, so it goes last and outlives the other components.
GameObject::~GameObject() {
    // Components go before the object's own slot, last added first.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), nullptr, parent, false);
}

GameObject* GameObject::CreateWithRectTransform(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), "Engine.RectTransform", parent);
}

// An unknown name and a registered type that is not a transform both fall back silently to the
// null type that Create passes.
GameObject* GameObject::CreateWithTransform(std::string name, std::string_view transformType, Transform* parent) {
    const TypeInfo* type = TypeRegistry::Find(transformType);
    if (type == nullptr || !type->IsSubclassOf(TypeRegistry::Of<Transform>())) {
        // The UI toolkit may not have registered its transform yet; a plain one still places.
        type = nullptr;
    }
    return World::Get().CreateObject(std::move(name), type, parent, false);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // While the object is being built, or before the engine has taken it in, only the flag is
    // recorded; transform_ is not read until past this point.
    if (building_ || !IsAlive()) return;
    const Transform* parent = transform_->parent();
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    World& world = World::Get();
    // Switching on under an inactive parent changes activeSelf_ alone: the object stays inactive
    // in the hierarchy, and nothing is activated here.
    if (value && parentActive && !activeInHierarchy_) {
        world.ActivateSubtree(this);
    } else if (!value && activeInHierarchy_) {
        world.DeactivateSubtree(this);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogErrorFormat(
            "A game object can only be in one layer. The layer needs to be in the range [0...31] ({})", layer);
        return;
    }
    layer_ = layer;
}

void GameObject::SetTag(std::string_view tag) { tag_ = TemplatePlan::Intern(tag); }

Scene GameObject::scene() const { return Scene(sceneId_); }

namespace {
// Visits active objects in pre-order until visit returns false. The walk iterates the live root
// and child lists, so a visitor must not add, remove or reparent objects.
template <typename F>
void ForEachActive(F&& visit) {
    World& world = World::Get();
    auto walk = [&](auto&& self, Transform* t) -> bool {
        GameObject* object = t->gameObject();
        // True here means "carry on": an inactive object's whole subtree is skipped, but its
        // siblings are still visited.
        if (!object->activeInHierarchy()) return true;
        if (!visit(object)) return false;
        for (Transform* child : t->children())
            if (!self(self, child)) return false;
        return true;
    };
    for (const auto& scene : world.scenes())
        for (Transform* root : scene->roots)
            if (!walk(walk, root)) return;
    for (Transform* root : world.persistentScene().roots)
        if (!walk(walk, root)) return;
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachActive([&](GameObject* object) {
        // Compares text, not pointers, so the tag searched for need not be interned.
        if (*object->tag_ != tag) return true;
        found = object;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachActive([&](GameObject* object) {
        if (*object->tag_ == tag) found.push_back(object);
        return true;
    });
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    const auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        // Only the first slash splits: "a/b/c" looks for a root "a" and passes "b/c" to its
        // transform's Find.
        const std::string_view first = name.substr(0, slash);
        const std::string_view rest = name.substr(slash + 1);
        GameObject* found = nullptr;
        World& world = World::Get();
        auto tryRoots = [&](const std::vector<Transform*>& roots) {
            for (Transform* root : roots) {
                if (found) return;
                if (root->gameObject()->name() != first) continue;
                Transform* t = root->Find(rest);
                // Testing the final object is enough, since it is not active in the hierarchy
                // under an inactive ancestor. On a miss the loop goes on, so a later root with the
                // same name can still match.
                if (t != nullptr && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            }
        };
        for (const auto& scene : world.scenes()) tryRoots(scene->roots);
        if (!found) tryRoots(world.persistentScene().roots);
        return found;
    }
    GameObject* found = nullptr;
    ForEachActive([&](GameObject* object) {
        if (object->name() != name) return true;
        found = object;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
    std::vector<GameObject*> result;
    World& world = World::Get();
    auto add = [&](const std::vector<Transform*>& roots) {
        for (Transform* root : roots) {
            for (GameObject* object : root->gameObject()->SubtreePreOrder(includeInactive)) result.push_back(object);
        }
    };
    for (const auto& scene : world.scenes()) add(scene->roots);
    add(world.persistentScene().roots);
    return result;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (type == nullptr || !type->isComponent()) {
        Debug::LogErrorFormat("AddComponent: '{}' is not a registered component type", typeName);
        return nullptr;
    }
    return AddComponentOfType(*type, true);
}

Component* GameObject::AddComponentOfType(const TypeInfo& type, bool runLifecycle) {
    // An object has exactly one transform, chosen at creation, so adding another is refused here
    // for both the typed and the by-name AddComponent.
    if (type.IsSubclassOf(TypeRegistry::Of<Transform>())) {
        Debug::LogErrorFormat("AddComponent: '{}' already has a transform", name_);
        return nullptr;
    }
    return World::Get().AttachComponent(this, type, runLifecycle);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (wanted == nullptr) return nullptr;
    for (const auto& c : components_) {
        // Components without a registered type are passed over; the first match in list order
        // wins.
        if (c->type_ != nullptr && c->type_->IsSubclassOf(*wanted)) return c.get();
    }
    return nullptr;
}

std::size_t GameObject::ChildObjectCount() const { return transform_->children().size(); }
// The index is not checked here; callers keep it below ChildObjectCount().
GameObject* GameObject::ChildObject(std::size_t index) const { return transform_->children()[index]->gameObject(); }
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

// With A holding B (inactive, with child D) and then C, true gives A, B, D, C and false gives A,
// C. If this object is itself inactive, false gives an empty list.
std::vector<GameObject*> GameObject::SubtreePreOrder(bool includeInactive) const {
    std::vector<GameObject*> result;
    auto walk = [&](auto&& self, const GameObject* object) -> void {
        if (!includeInactive && !object->activeInHierarchy_) return;
        result.push_back(const_cast<GameObject*>(object));
        for (Transform* child : object->transform_->children()) self(self, child->gameObject());
    };
    walk(walk, this);
    return result;
}

}  // namespace tolvan::engine
