#pragma once

// The type registry: what reflection would give. Each class registers once, at start-up:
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

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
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
    // The argument is null when the event carries none.
    std::map<std::string, std::function<void(void*, const nlohmann::json*)>, std::less<>> methods_;
};

template <typename T>
struct FieldReader;
class TypeRegistry;
namespace detail {
void RegistryChanged();
}

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename B>
    TypeBuilder& Base();

    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member);

    template <typename F>
    TypeBuilder& FieldWith(std::string name, F reader) {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [reader](void* instance, const nlohmann::json& value, ReadContext& context) {
            reader(*static_cast<T*>(instance), value, context);
        };
        info_.fields_.push_back(std::move(field));
        detail::RegistryChanged();
        return *this;
    }

    // void T::method() or void T::method(A) with A read from the event's argument.
    TypeBuilder& Method(std::string name, void (T::*method)()) {
        info_.methods_[std::move(name)] = [method](void* instance, const nlohmann::json*) {
            (static_cast<T*>(instance)->*method)();
        };
        return *this;
    }
    template <typename A>
    TypeBuilder& Method(std::string name, void (T::*method)(A));

    const TypeInfo& info() const { return info_; }

private:
    TypeInfo& info_;
};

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

// ---------------------------------------------------------------------------------------------
// Field readers

namespace detail {
template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// An array of `count` numbers or an object with the given member names (missing members
// keep their values); false (and an error) for anything else.
bool ReadFloats(const nlohmann::json& j, float* out, int count, const char* const* names, ReadContext& context);

// Whether a number converts to the integer type T without leaving its range; converting one
// that does not is undefined, so data holding it is refused instead.
template <typename T>
bool FitsInteger(double v) {
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return v < limit && (std::is_signed_v<T> ? v >= -limit : v > -1.0);
}

// A JSON number into an integer field: fractions are cut off, numbers out of the field's
// range are refused with an error and leave the field as it was.
template <typename T>
void ReadInteger(T& out, const nlohmann::json& j, ReadContext& context) {
    bool fits = false;
    if (j.is_number_float()) fits = FitsInteger<T>(j.get<double>());
    else if (j.is_number_unsigned()) fits = std::cmp_less_equal(j.get<std::uint64_t>(), std::numeric_limits<T>::max());
    else fits = std::in_range<T>(j.get<std::int64_t>());
    if (!fits) {
        context.Error("number out of range");
        return;
    }
    if (j.is_number_float()) out = static_cast<T>(j.get<double>());
    else if (j.is_number_unsigned()) out = static_cast<T>(j.get<std::uint64_t>());
    else out = static_cast<T>(j.get<std::int64_t>());
}
}  // namespace detail

template <typename T>
struct FieldReader {
    static void Read(T& out, const nlohmann::json& j, ReadContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) out = j.get<bool>();
            else if (j.is_number_integer()) out = j.get<long long>() != 0;
            else context.Error("expected a boolean");
        } else if constexpr (std::is_enum_v<T>) {
            if (j.is_number_integer()) out = static_cast<T>(j.get<long long>());
            else context.Error("expected an enum number");
        } else if constexpr (std::is_integral_v<T>) {
            if (j.is_number()) detail::ReadInteger(out, j, context);
            else if (j.is_boolean()) out = static_cast<T>(j.get<bool>());
            else context.Error("expected a number");
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (j.is_number()) out = j.get<T>();
            else if (j.is_boolean()) out = static_cast<T>(j.get<bool>());
            else context.Error("expected a number");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) out = j.get<std::string>();
            else context.Error("expected a string");
        } else if constexpr (std::is_same_v<T, Vector2>) {
            static const char* const n[] = {"x", "y"};
            detail::ReadFloats(j, &out.x, 2, n, context);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            static const char* const n[] = {"x", "y", "z"};
            detail::ReadFloats(j, &out.x, 3, n, context);
        } else if constexpr (std::is_same_v<T, Vector4>) {
            static const char* const n[] = {"x", "y", "z", "w"};
            detail::ReadFloats(j, &out.x, 4, n, context);
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            static const char* const n[] = {"x", "y", "z", "w"};
            float v[4] = {out.x, out.y, out.z, out.w};
            if (detail::ReadFloats(j, v, 4, n, context)) out = Quaternion(v[0], v[1], v[2], v[3]).normalized();
        } else if constexpr (std::is_same_v<T, Color>) {
            if (j.is_string()) {
                if (auto c = ColorUtility::TryParseHtmlString(j.get<std::string>())) out = *c;
                else context.Error("not a colour");
            } else {
                static const char* const n[] = {"r", "g", "b", "a"};
                detail::ReadFloats(j, &out.r, j.is_array() && j.size() == 3 ? 3 : 4, n, context);
            }
        } else if constexpr (std::is_same_v<T, Vector2Int>) {
            Vector2 v(float(out.x), float(out.y));
            FieldReader<Vector2>::Read(v, j, context);
            if (detail::FitsInteger<int>(v.x) && detail::FitsInteger<int>(v.y))
                out = Vector2Int(static_cast<int>(v.x), static_cast<int>(v.y));
            else context.Error("number out of range");
        } else if constexpr (std::is_same_v<T, Rect>) {
            static const char* const n[] = {"x", "y", "width", "height"};
            detail::ReadFloats(j, &out.x, 4, n, context);
        } else if constexpr (detail::IsHandle<T>::value) {
            ReadHandle(out, j, context);
        } else if constexpr (detail::IsVector<T>::value) {
            if (!j.is_array()) {
                context.Error("expected an array");
                return;
            }
            out.clear();
            out.resize(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) FieldReader<typename T::value_type>::Read(out[i], j[i], context);
        } else if constexpr (detail::IsOptional<T>::value) {
            if (j.is_null()) {
                out.reset();
            } else {
                typename T::value_type v{};
                FieldReader<typename T::value_type>::Read(v, j, context);
                out = std::move(v);
            }
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            ReadShared(out, j, context);
        } else {
            ReadOther(out, j, context);
        }
    }

private:
    template <typename H>
    static void ReadHandle(H& out, const nlohmann::json& j, ReadContext& context);
    template <typename P>
    static void ReadShared(P& out, const nlohmann::json& j, ReadContext& context);
    static void ReadOther(T& out, const nlohmann::json& j, ReadContext& context);
};

template <typename T>
struct HandleRemapper {
    static void Remap(T&, const ReferenceMap&) {}
};
template <typename T>
struct HandleRemapper<Handle<T>> {
    static void Remap(Handle<T>& h, const ReferenceMap& map) {
        if (Object* copy = map.Find(h.id())) {
            if constexpr (std::is_base_of_v<Object, T>) {
                h = Handle<T>(static_cast<T*>(copy));
            } else {
                h = Handle<T>(dynamic_cast<T*>(copy));
            }
        }
    }
};
template <typename T, typename A>
struct HandleRemapper<std::vector<T, A>> {
    static void Remap(std::vector<T, A>& v, const ReferenceMap& map) {
        for (auto& e : v) HandleRemapper<T>::Remap(e, map);
    }
};

}  // namespace tolvan::engine

#include "engine/scene/internal/TypeRegistryImpl.h"
