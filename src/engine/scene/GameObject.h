#pragma once

// GameObject: a named node of a scene with a Transform and a list of components.
//
// GameObject::Create makes an empty object at local position 0, rotation identity, scale 1,
// under `parent` or as a root of the active scene. Components are found by C++ type with
// dynamic_cast (ObjectCast), so T may be a class or any polymorphic interface a component
// implements.
// Hierarchy operations live on Transform (parent, children, SetParent, Find "a/b").

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectCast.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StorageAllocator.h"

namespace tolvan::engine {

class Transform;
class TypeInfo;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // An empty object with a plain Transform.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // An empty object whose transform is the registered transform type "Engine.RectTransform"
    // (the UI toolkit registers it); a plain Transform while none is registered.
    static GameObject* CreateWithRectTransform(std::string name, Transform* parent = nullptr);
    // An empty object whose transform is the registered transform type `transformType`.
    static GameObject* CreateWithTransform(std::string name, std::string_view transformType,
                                           Transform* parent = nullptr);

    const std::string& name() const override { return sharedName_ != nullptr ? *sharedName_ : name_; }
    void SetName(std::string name) override {
        name_ = std::move(name);
        sharedName_ = nullptr;
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // 0..31; other values are logged as errors and ignored.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Marked by the scene's author as never moving: the engine's static batching may take it
    // on its own, so a batcher that asks leaves it out.
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool value) { isStatic_ = value; }
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }

    Transform* transform() const { return transform_; }
    Scene scene() const;

    // Scene-wide finds over the loaded scenes (persistent scene included), active objects only.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // An active object by name; "a/b" is a path from a root.
    static GameObject* Find(std::string_view name);
    // Every object of the loaded scenes and the persistent scene, in hierarchy order.
    static std::vector<GameObject*> AllObjects(bool includeInactive);
    // Every component that is a T in the loaded scenes, in hierarchy order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    using ComponentList = std::vector<std::unique_ptr<Component>, StorageAllocator<std::unique_ptr<Component>>>;
    // Components in list order (the transform first).
    const ComponentList& components() const { return components_; }

    template <typename T>
    T* AddComponent();
    // By registered full name; nullptr (and an error logged) for unknown or non-component types.
    Component* AddComponent(std::string_view typeName);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    T* GetOrAddComponent();
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Pre-order: this object, then children in sibling order, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Components whose registered type is `typeName` or derives from it.
    Component* GetComponent(std::string_view typeName) const;

    // Hierarchy shortcuts (the same as through transform()).
    std::size_t ChildObjectCount() const;
    GameObject* ChildObject(std::size_t index) const;
    GameObject* ParentObject() const;

    // The objects of this subtree in pre-order (this object first).
    std::vector<GameObject*> SubtreePreOrder(bool includeInactive = true) const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Template;
    GameObject();

    Component* AddComponentOfType(const TypeInfo& type, bool runLifecycle);

    std::string name_;
    // The name of the template node it was built from, kept once for the run and shared by
    // every copy (it reads in place of name_ until SetName): a farm's objects would
    // otherwise each allocate the same long name and free it again at the teardown.
    const std::string* sharedName_ = nullptr;
    ComponentList components_;
    Transform* transform_ = nullptr;
    // One string for each tag, shared by every object with it for the rest of the run (a
    // project has a handful): an object is then two cache lines, not three.
    const std::string* tag_;
    int layer_ = 0;
    bool isStatic_ = false;
    int sceneId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  // being assembled by Instantiate; no lifecycle yet
    std::size_t worldIndex_ = 0;
};

}  // namespace tolvan::engine

#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
    return static_cast<T*>(AddComponentOfType(TypeRegistry::Of<T>(), true));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* found = ObjectCast<T>(c.get())) return found;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
        if (auto* found = ObjectCast<T>(c.get())) result.push_back(found);
    }
    return result;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (std::size_t i = 0; i < ChildObjectCount(); ++i) {
        if (T* found = ChildObject(i)->template GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    for (GameObject* object : SubtreePreOrder(includeInactive)) {
        for (const auto& c : object->components_) {
            if (auto* found = ObjectCast<T>(c.get())) result.push_back(found);
        }
    }
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->template GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (GameObject* object : AllObjects(includeInactive)) {
        for (const auto& c : object->components_) {
            if (auto* found = ObjectCast<T>(c.get())) result.push_back(found);
        }
    }
    return result;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace tolvan::engine

// Most users of GameObject also place it.
#include "engine/math/Transform.h"
