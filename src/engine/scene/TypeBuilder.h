/*
 * Turns a chain such as Register<T>(name).Base<B>().Field("speed", &T::speed) into a TypeInfo
 * filled with closures that work on a void* instance. A Field closure hands the member and its
 * JSON value to FieldReader, which picks the conversion at compile time and recurses for vectors,
 * optionals and registered nested types. Bad values are reported through the shared ReadContext
 * instead of a return value, so reading carries on. References are only queued on that context
 * while reading and are written when its deferred work runs. HandleRemapper serves the copying of
 * live objects, where handles are redirected without any JSON.
 */
#pragma once

// Registering a class and reading its fields from JSON: TypeRegistry::Register<T>() and the
// field readers. Only the files that register classes or read fields include this; the rest of
// the scene code needs just TypeRegistry.h, which keeps the JSON library out of every header
// that names a component.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectCast.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

template <typename T>
struct FieldReader;

// Fills a TypeInfo that the registry owns, so the builder itself is a throwaway. The closures it
// stores cast the void* straight back to T*, so callers must pass a pointer to the T part of an
// object.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename B>
    TypeBuilder& Base();

    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member);

    // For values behind getters and setters, or ones that need conversion: the reader gets the
    // whole instance, not one member. No remap closure is set, so RemapFields passes over a field
    // registered this way.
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
        // There is one slot per name, so a second method registered under the same name replaces
        // the first, whatever its parameter. The JSON argument is ignored here, so a call that
        // carries one still works.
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
    // The limit is a power of two, which a double holds exactly, whereas the largest 64-bit value
    // would round up and let one value too many through. For a 32-bit int it is 2147483648, so
    // 2147483647.9 passes and is cut to 2147483647. Unsigned types accept anything above -1,
    // because -0.5 is cut to 0. NaN fails the comparison and is refused.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return v < limit && (std::is_signed_v<T> ? v >= -limit : v > -1.0);
}

// A JSON number into an integer field: fractions are cut off, numbers out of the field's
// range are refused with an error and leave the field as it was.
template <typename T>
void ReadInteger(T& out, const nlohmann::json& j, ReadContext& context) {
    // Each kind of JSON number is tested in its own type before any cast. Unsigned comes before
    // signed because a value above the signed 64-bit range would not survive being fetched as
    // std::int64_t. Reading 300 into a std::uint8_t compares 300 with 255, logs an error and
    // leaves the field alone.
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

// The branch order matters where categories overlap: bool is also integral and integers are also
// arithmetic, so the narrower test has to come first. A type that no branch knows goes to
// ReadOther.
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
            // Read into a copy so that only a complete, normalised rotation reaches the field: [0,
            // 0, 0, 2] is stored as (0, 0, 0, 1), and a failed read changes nothing.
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
            // Starts from the current value, so {"x": 3.7} read into (1, 5) gives (3, 5). Both
            // parts are checked before either is stored.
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
            // The vector gets its final size before any element is read, since a handle element
            // queues a write to its own address and growing later would move it. Clearing first
            // makes the elements start from fresh values.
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
                // This cast is unchecked, so the map must pair an object with a copy of the same
                // type. A T that does not derive from Object cannot be reached by static_cast and
                // goes through ObjectCast.
                h = Handle<T>(static_cast<T*>(copy));
            } else {
                h = Handle<T>(ObjectCast<T>(copy));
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

namespace detail {
// The target of a "$path" reference on `object`: a component whose registered type is
// `typeName` (or derives from it) if given, else the first component accepted by `accepts`.
Object* FindReferenceTarget(GameObject* object, const std::string& typeName, bool (*accepts)(Object*));
void ReportUnregistered(const std::type_info& type, ReadContext& context);
}  // namespace detail

// Resolution waits because the target may be a part of the tree that does not exist yet. Null
// clears the handle at once, and a malformed reference logs an error and leaves it. The queued
// closure holds the address of `out`, so the field must stay where it is until RunDeferred has
// finished.
template <typename T>
template <typename H>
void FieldReader<T>::ReadHandle(H& out, const nlohmann::json& j, ReadContext& context) {
    using U = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<H>().Get())>>;
    if (j.is_null()) {
        out.Reset();
        return;
    }
    if (!j.is_object() || !j.contains("$path") || !j["$path"].is_string()) {
        context.Error("expected a reference {\"$path\": ...}");
        return;
    }
    // The document outlives the deferred resolution (it runs before the read returns to its
    // caller), so the reference is kept by pointer.
    const nlohmann::json* reference = &j;
    ReadContext* ctx = &context;
    // By the time the closure runs, the context's current names belong to some other field. They
    // are saved here and put back before resolving, so an error names the field the reference was
    // read for.
    const std::string* fieldType = context.fieldType;
    const std::string* fieldName = context.fieldName;
    // The root current now: a scene resolves after all of its roots were read.
    GameObject* from = context.root;
    context.Defer([&out, reference, ctx, fieldType, fieldName, from] {
        const auto& path = (*reference)["$path"].template get_ref<const std::string&>();
        // Both sides of the conditional are lvalues thanks to this string, so the type name is
        // bound without a copy. Empty means no "$type" was given.
        static const std::string none;
        auto typeIt = reference->find("$type");
        const std::string& type =
            typeIt != reference->end() && typeIt->is_string() ? typeIt->template get_ref<const std::string&>() : none;
        ctx->fieldType = fieldType;
        ctx->fieldName = fieldName;
        GameObject* object = ctx->ResolvePath(path, from);
        if (object == nullptr) return;
        U* target = nullptr;
        if constexpr (std::is_same_v<U, GameObject>) {
            target = object;
        } else {
            Object* found = detail::FindReferenceTarget(
                object, type, [](Object* candidate) { return ObjectCast<U>(candidate) != nullptr; });
            target = ObjectCast<U>(found);
        }
        if (target == nullptr) {
            ctx->Error("no matching component at \"" + path + "\"");
            return;
        }
        out = H(target);
    });
}

// Builds a new object instead of filling the one `out` already points to, which may have other
// owners. `out` is assigned last, so an error that ends the read early leaves the old pointer in
// place.
template <typename T>
template <typename P>
void FieldReader<T>::ReadShared(P& out, const nlohmann::json& j, ReadContext& context) {
    using U = typename P::element_type;
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_object()) {
        context.Error("expected an object");
        return;
    }
    const TypeInfo* info = &TypeRegistry::Of<U>();
    if (j.contains("$type") && j["$type"].is_string()) {
        info = TypeRegistry::Find(j["$type"].template get<std::string>());
        if (info == nullptr || !info->IsSubclassOf(TypeRegistry::Of<U>())) {
            context.Error("unknown or unsuitable \"$type\" " + j["$type"].template get<std::string>());
            return;
        }
    }
    void* raw = info->CreateRaw();
    if (raw == nullptr) {
        context.Error("cannot create " + info->fullName());
        return;
    }
    // Fields are read through a pointer to the created type, and only then is it converted,
    // because the U part can sit at another address when there are several bases.
    info->ReadFields(raw, j, context);
    void* base = info->CastTo(raw, TypeRegistry::Of<U>());
    if (base == nullptr) {
        info->DestroyRaw(raw);
        context.Error("cannot use " + info->fullName() + " here");
        return;
    }
    out = std::shared_ptr<U>(static_cast<U*>(base));
}

// A registered description wins over a from_json conversion. An entry can exist for a type that
// was never registered, which is why isRegistered is asked as well. If neither way applies, the
// field still compiles but logs an error when it is read.
template <typename T>
void FieldReader<T>::ReadOther(T& out, const nlohmann::json& j, ReadContext& context) {
    if (const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(T))); info && info->isRegistered()) {
        info->ReadFields(&out, j, context);
        return;
    }
    if constexpr (nlohmann::detail::has_from_json<nlohmann::json, T>::value) {
        try {
            out = j.template get<T>();
        } catch (const std::exception& error) {
            context.Error(error.what());
        }
    } else {
        detail::ReportUnregistered(typeid(T), context);
    }
}

// The entry is reused, so TypeInfo pointers held elsewhere, such as the base_ of derived types,
// stay valid when a type is registered again. The base link is dropped and needs a new Base call,
// and FieldInfo pointers taken earlier do not survive the clearing.
template <typename T>
TypeBuilder<T> TypeRegistry::Register(std::string fullName) {
    TypeInfo& info = Entry<T>();
    // Registering again starts the description over, so it never lists a field twice.
    info.fields_.clear();
    info.methods_.clear();
    info.base_ = nullptr;
    info.toBase_ = nullptr;
    Name(info, std::move(fullName));
    Changed();
    return TypeBuilder<T>(info);
}

// Links to the entry of B whether or not B has been registered yet, so classes may be registered
// in any order. The stored cast moves the pointer to the B part of a T, which need not be at the
// start of the object.
template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "Base<B>() needs a base class of T");
    info_.base_ = &TypeRegistry::Entry<B>();
    info_.toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    TypeRegistry::Changed();
    return *this;
}

template <typename T>
template <typename M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M T::*member) {
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](void* instance, const nlohmann::json& value, ReadContext& context) {
        FieldReader<M>::Read(static_cast<T*>(instance)->*member, value, context);
    };
    // Fields other than handles and vectors of handles leave `remap` empty, which RemapFields
    // takes as nothing to do.
    if constexpr (detail::IsHandle<M>::value) {
        field.remap = [member](void* instance, const ReferenceMap& map) {
            HandleRemapper<M>::Remap(static_cast<T*>(instance)->*member, map);
        };
    } else if constexpr (detail::IsVector<M>::value) {
        if constexpr (detail::IsHandle<typename M::value_type>::value) {
            field.remap = [member](void* instance, const ReferenceMap& map) {
                HandleRemapper<M>::Remap(static_cast<T*>(instance)->*member, map);
            };
        }
    }
    info_.fields_.push_back(std::move(field));
    TypeRegistry::Changed();
    return *this;
}

template <typename T>
template <typename A>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, void (T::*method)(A)) {
    info_.methods_[std::move(name)] = [method](void* instance, const nlohmann::json* argument) {
        // The argument is read into a local, so a method taking const std::string& gets a
        // reference that is valid only during the call. Without an argument, or with one that
        // cannot be read, the method still runs: an int parameter is then 0.
        std::decay_t<A> value{};
        if (argument != nullptr) {
            ReadContext context;
            FieldReader<std::decay_t<A>>::Read(value, *argument, context);
        }
        (static_cast<T*>(instance)->*method)(value);
    };
    return *this;
}

}  // namespace tolvan::engine
