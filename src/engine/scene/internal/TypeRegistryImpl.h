/*
 * Turns JSON into values of registered C++ types, and builds the descriptions that make this
 * possible. Register starts a type's TypeInfo, and the TypeBuilder it returns adds the base,
 * fields and methods as lambdas that take the instance as a void pointer. Reading runs the other
 * way: TypeInfo::ReadFields leads to a field's read lambda, which calls FieldReader for the
 * member's type, and that may enter ReadFields again for a nested object. Handles are the
 * exception, as they are only queued on the ReadContext and filled in when its deferred steps run.
 * Each void pointer must be the address of the full T, since the lambdas cast it straight back to
 * T.
 */
#pragma once

// Template parts of TypeRegistry.h; include TypeRegistry.h instead.

#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

namespace detail {
// The target of a "$path" reference on `object`: a component whose registered type is
// `typeName` (or derives from it) if given, else the first component accepted by `accepts`.
Object* FindReferenceTarget(GameObject* object, const std::string& typeName, bool (*accepts)(Object*));
void ReportUnregistered(const std::type_info& type, ReadContext& context);
}  // namespace detail

// Checks the reference's form now but looks it up later, as the object it names may not be built
// yet. The deferred step writes through a reference to `out`, so `out` must stay at the same
// address until then. A malformed reference is reported and leaves `out` as it was.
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
    const std::string* fieldType = context.fieldType;
    const std::string* fieldName = context.fieldName;
    // The root current now: a scene resolves after all of its roots were read.
    GameObject* from = context.root;
    context.Defer([&out, reference, ctx, fieldType, fieldName, from] {
        const auto& path = (*reference)["$path"].template get_ref<const std::string&>();
        // A named empty string lets both arms of the conditional below be lvalues, so `type` binds
        // to a string that lasts and nothing is copied.
        static const std::string none;
        auto typeIt = reference->find("$type");
        const std::string& type =
            typeIt != reference->end() && typeIt->is_string() ? typeIt->template get_ref<const std::string&>() : none;
        // The context may have moved on to other fields by now, so the field that was current when
        // the reference was read is put back first.
        ctx->fieldType = fieldType;
        ctx->fieldName = fieldName;
        GameObject* object = ctx->ResolvePath(path, from);
        if (object == nullptr) return;
        U* target = nullptr;
        if constexpr (std::is_same_v<U, GameObject>) {
            target = object;
        } else {
            Object* found = detail::FindReferenceTarget(
                object, type, [](Object* candidate) { return dynamic_cast<U*>(candidate) != nullptr; });
            // A null `found` stays null through the cast, so both a missing component and one of
            // the wrong class end in the error below.
            target = dynamic_cast<U*>(found);
        }
        if (target == nullptr) {
            ctx->Error("no matching component at \"" + path + "\"");
            return;
        }
        out = H(target);
    });
}

// Makes a new object on each read and replaces `out` only at the end, so a failed read keeps the
// old value.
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
        // Without "$type" the object is a plain U; with it, the named type is created instead and
        // has to derive from U.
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
    info->ReadFields(raw, j, context);
    void* base = info->CastTo(raw, TypeRegistry::Of<U>());
    if (base == nullptr) {
        // Nothing owns the raw object yet, so it is freed here, through its own type.
        info->DestroyRaw(raw);
        context.Error("cannot use " + info->fullName() + " here");
        return;
    }
    // Ownership passes to `out`. The deletion goes through U, so U needs a virtual destructor when
    // "$type" names a derived class.
    out = std::shared_ptr<U>(static_cast<U*>(base));
}

template <typename T>
void FieldReader<T>::ReadOther(T& out, const nlohmann::json& j, ReadContext& context) {
    // An entry can exist without a registration, for instance when Base<B>() made it for a derived
    // type, hence the second test. A registered description wins over a from_json conversion.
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

// Finds or makes the single entry of T. The functions are set on creation only, and those that T
// cannot support, such as create_ for an abstract class, are left unset.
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
        }
    }
    return info;
}

template <typename T>
TypeBuilder<T> TypeRegistry::Register(std::string fullName) {
    // The entry may already be some derived type's base_, so it is refilled in place.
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

template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "Base<B>() needs a base class of T");
    info_.base_ = &TypeRegistry::Entry<B>();
    // Goes through T so that the compiler applies the base's offset: if B lies 16 bytes into T,
    // address 1000 becomes 1016.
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
    // Only handles and vectors of handles get a remap. The vector test is nested because
    // M::value_type would not compile for other members.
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
    // A second method under the same name replaces the first.
    info_.methods_[std::move(name)] = [method](void* instance, const nlohmann::json* argument) {
        // A's reference and const are stripped, giving a local value to read into. With no
        // argument the method receives the value-initialised one, such as 0 for an int.
        std::decay_t<A> value{};
        if (argument != nullptr) {
            ReadContext context;
            FieldReader<std::decay_t<A>>::Read(value, *argument, context);
        }
        (static_cast<T*>(instance)->*method)(value);
    };
    return *this;
}

// Returns null both when the type cannot be created and when it is not a B; in the second case the
// new object is destroyed first.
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
