#pragma once

// The type registry: what reflection would give. Each class registers once, at start-up
// (TypeBuilder.h holds Register's builder and the field readers):
//
//   TypeRegistry::Register<ToolDesc>("Tolvan.ToolDesc")
//       .Base<ObjDesc>()                       // a registered base; its fields read first
//       .Field("toolId", &ToolDesc::toolId)    // fields in declaration order
//       .Method("OnFootstep", &ToolDesc::OnFootstep);   // animation events by name
//
// Any class can be registered (components, design records, plain data). Fields are read from
// JSON by FieldReader<M> (bool, numbers, enums as numbers, strings, math types, std::vector,
// Handle<T> references, registered classes by value, std::shared_ptr<T> of a registered base
// with "$type", and anything nlohmann::json can convert). A field with a custom reader:
//   .FieldWith("pos", [](Transform& t, const nlohmann::json& j, ReadContext& c) { ... })
//
// References inside a template: a Handle<T> field reads {"$path": "Child/Grandchild"} (from
// the root of the tree being read; "" is the root) with an optional "$type" naming the
// component type; without one, the object (GameObject), its transform (Transform) or its
// first component that is a T. In a scene description a path starting with "/" names a root
// of that scene first: "/IntroScreen/LoadingBar". References are resolved after the whole
// tree (or scene) exists, before Awake.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Component;
class GameObject;
class Object;
class TypeInfo;

// Maps objects of a copied tree to their copies (live Instantiate).
class ReferenceMap {
public:
    void Add(ObjectId original, Object* copy) { map_[Key(original)] = copy; }
    // The copy of `original`, or nullptr when it lies outside the copied tree.
    Object* Find(ObjectId original) const {
        auto it = map_.find(Key(original));
        return it == map_.end() ? nullptr : it->second;
    }

private:
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }
    std::unordered_map<std::uint64_t, Object*> map_;
};

// What a field reader may need while reading one document.
class ReadContext {
public:
    // The object a "$path" reference starts from (the root of the tree being read), if any.
    GameObject* root = nullptr;
    // The roots of the scene being built, for "/Root/Child" references; empty elsewhere.
    std::vector<GameObject*> sceneRoots;
    // Where errors are reported: "<type>.<field>" while a registered field is read
    // (fieldType / fieldName, set by ReadFields), else `where`.
    std::string where;
    const std::string* fieldType = nullptr;
    const std::string* fieldName = nullptr;
    std::string Where() const;
    // The tree being read from, while it is an unchanging one that whatever is built from
    // it may keep (a template's), and the value of the field being read from it. A template
    // field then keeps its part of the tree instead of a copy: a farm builds the same tree
    // thousands of times.
    std::shared_ptr<const nlohmann::json> sharedTree;
    const nlohmann::json* sharedValue = nullptr;
    // `value` as a part of sharedTree that keeps the whole tree alive, when it is the field's
    // value; nullptr otherwise (it may be a temporary: the caller copies it).
    std::shared_ptr<const nlohmann::json> Share(const nlohmann::json& value) const;

    // Runs `resolve` once the whole tree has been built (before Awake).
    void Defer(std::function<void()> resolve) { deferred_.push_back(std::move(resolve)); }
    void RunDeferred();
    // Logs "Reading <where>: <message>" as an error; reading goes on.
    void Error(std::string_view message) const;
    // How many errors were reported while reading with this context.
    int ErrorCount() const { return errorCount_; }
    // Resolves a "$path" reference against root; nullptr (and an error) if it is absent.
    GameObject* ResolvePath(std::string_view path) const { return ResolvePath(path, root); }
    // Against `from`, the root that was current when the reference was read; a path
    // starting with "/" against sceneRoots instead.
    GameObject* ResolvePath(std::string_view path, GameObject* from) const;

private:
    std::vector<std::function<void()>> deferred_;
    mutable int errorCount_ = 0;
};

struct FieldInfo {
    std::string name;
    // instance points at the registered class itself (not a base part).
    std::function<void(void* instance, const nlohmann::json& value, ReadContext& context)> read;
    // Present for fields holding handles: points them at the copies.
    std::function<void(void* instance, const ReferenceMap& map)> remap;
};

class TypeInfo {
public:
    // Stable full name ("Tolvan.ToolDesc"); unregistered classes get "?" + the C++ name.
    const std::string& fullName() const { return fullName_; }
    // The class name without its namespace ("ToolDesc"), as messages name a class.
    std::string shortName() const;
    const TypeInfo* base() const { return base_; }
    std::type_index cppType() const { return cppType_; }
    bool isRegistered() const { return registered_; }
    bool isComponent() const { return isComponent_; }
    // This type or one of its registered bases.
    bool IsSubclassOf(const TypeInfo& other) const;

    // Own fields in declaration order; AllFields puts the bases' first.
    const std::vector<FieldInfo>& fields() const { return fields_; }
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;

    // Reads every field present in `json` (others keep their values; "$type" is skipped;
    // unknown keys are ignored). `instance` points at this exact type.
    void ReadFields(void* instance, const nlohmann::json& json, ReadContext& context) const;
    void RemapFields(void* instance, const ReferenceMap& map) const;

    // A new default instance, or nullptr when the class is abstract or has no default
    // constructor. The pointer is to this exact type.
    bool canCreate() const { return static_cast<bool>(create_); }
    void* CreateRaw() const { return create_ ? create_() : nullptr; }
    void DestroyRaw(void* instance) const {
        if (destroy_) destroy_(instance);
    }
    // A new instance as a pointer to the registered base B (B's TypeInfo must be this type
    // or one of its bases); nullptr if it cannot be made.
    template <typename B>
    std::unique_ptr<B> Create() const;
    // Copies every field value (copy assignment); false if the class is not copyable.
    bool Copy(const void* from, void* to) const {
        if (!copy_) return false;
        copy_(from, to);
        return true;
    }
    // From a pointer to this type to its registered base's part; nullptr without a base.
    void* ToBase(void* instance) const { return toBase_ ? toBase_(instance) : nullptr; }
    // From a pointer to this exact type to a pointer to `target` (a base); nullptr otherwise.
    void* CastTo(void* instance, const TypeInfo& target) const;

    // Component classes only: between a pointer to this exact type and Component*.
    Component* AsComponent(void* instance) const { return toComponent_ ? toComponent_(instance) : nullptr; }
    void* FromComponent(Component* component) const { return fromComponent_ ? fromComponent_(component) : nullptr; }
    // Component classes only: neither the class nor a base below Component overrides OnDisable
    // or OnDestroy, so a destruction owes it no callback. False when that cannot be told.
    bool quietAtDestruction() const { return quietAtDestruction_; }

    // Named methods (animation events). Invoke returns false when no method has the name.
    bool HasMethod(std::string_view name) const;
    bool InvokeMethod(void* instance, std::string_view name) const;
    bool InvokeMethod(void* instance, std::string_view name, const nlohmann::json& argument) const;

private:
    friend class TypeRegistry;
    template <typename T>
    friend class TypeBuilder;
    explicit TypeInfo(std::type_index type) : cppType_(type) {}

    std::string fullName_;
    const TypeInfo* base_ = nullptr;
    std::type_index cppType_;
    bool registered_ = false;
    bool isComponent_ = false;
    std::vector<FieldInfo> fields_;
    std::function<void*()> create_;
    std::function<void(void*)> destroy_;
    std::function<void(const void*, void*)> copy_;
    void* (*toBase_)(void*) = nullptr;
    Component* (*toComponent_)(void*) = nullptr;
    void* (*fromComponent_)(Component*) = nullptr;
    bool quietAtDestruction_ = false;
    // The argument is null when the event carries none.
    std::map<std::string, std::function<void(void*, const nlohmann::json*)>, std::less<>> methods_;
};

template <typename T>
class TypeBuilder;
namespace detail {
void RegistryChanged();

// `&T::OnDisable` names Component's own member unless a class of T's chain declares it: an
// override that is not public cannot be named here, and the class then counts as having one.
template <typename T, typename Owner>
concept InheritsOnDisable = requires { &T::OnDisable; } && std::is_same_v<decltype(&T::OnDisable), void (Owner::*)()>;
template <typename T, typename Owner>
concept InheritsOnDestroy = requires { &T::OnDestroy; } && std::is_same_v<decltype(&T::OnDestroy), void (Owner::*)()>;
}

class TypeRegistry {
public:
    // Registers T under `fullName` (again: the same entry, renamed). Call once per class.
    template <typename T>
    static TypeBuilder<T> Register(std::string fullName);

    // T's entry; an anonymous one (still able to create and copy) if T is not registered.
    template <typename T>
    static const TypeInfo& Of() {
        static TypeInfo& info = Entry<T>();
        return info;
    }
    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* Find(std::type_index type);
    // Every registered type, by full name.
    static std::vector<const TypeInfo*> All();
    // Grows whenever a registration changes; cached plans built from the registry check it.
    static std::uint64_t Generation();

private:
    template <typename T>
    friend class TypeBuilder;
    template <typename T>
    static TypeInfo& Entry();
    static TypeInfo& EntryFor(std::type_index type, bool& created);
    static void Name(TypeInfo& info, std::string fullName);
    static void Changed();
};

template <typename T>
TypeInfo& TypeRegistry::Entry() {
    bool created = false;
    TypeInfo& info = EntryFor(std::type_index(typeid(T)), created);
    if (created) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create_ = [] { return static_cast<void*>(new T()); };
        }
        if constexpr (std::is_destructible_v<T>) {
            info.destroy_ = [](void* p) { delete static_cast<T*>(p); };
        }
        if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>) {
            info.copy_ = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            info.isComponent_ = true;
            info.toComponent_ = [](void* p) -> Component* { return static_cast<T*>(p); };
            info.fromComponent_ = [](Component* c) -> void* { return static_cast<T*>(c); };
            info.quietAtDestruction_ =
                detail::InheritsOnDisable<T, Component> && detail::InheritsOnDestroy<T, Component>;
        }
    }
    return info;
}

template <typename B>
std::unique_ptr<B> TypeInfo::Create() const {
    void* raw = CreateRaw();
    if (raw == nullptr) return nullptr;
    void* base = CastTo(raw, TypeRegistry::Of<B>());
    if (base == nullptr) {
        DestroyRaw(raw);
        return nullptr;
    }
    return std::unique_ptr<B>(static_cast<B*>(base));
}

}  // namespace tolvan::engine
