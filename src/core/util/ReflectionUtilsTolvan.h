#pragma once

// Field paths in the authoring tool's serialized-property notation ("items.Array.data[2].name")
// walked over the type registry, for the authoring and build tools that share this code.
// Only fields registered by member can be walked; a value is its address and C++ type.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// A value reached by reflection: where it lives and what it is.
struct ReflectedValue {
    void* address = nullptr;
    std::type_index type = typeid(void);

    // The most derived object of `object` (its runtime type for a polymorphic class).
    template <typename T>
    static ReflectedValue Of(T& object) {
        if constexpr (std::is_polymorphic_v<T>) return {dynamic_cast<void*>(&object), typeid(object)};
        else return {&object, typeid(T)};
    }
    // The value as a T, or nullptr when it is of another type.
    template <typename T>
    T* As() const {
        return type == std::type_index(typeid(T)) ? static_cast<T*>(address) : nullptr;
    }
};

// A method reached by a path: the registered class that has it and its name.
struct ReflectedMethod {
    const engine::TypeInfo* type = nullptr;
    std::string name;
};

class ReflectionUtilsTolvan {
public:
    // "name[3]" gives ("name", 3) and true; an item without "[" gives (item, -1) and false.
    // A non-numeric index is a programming error (std::invalid_argument).
    static bool GetArrayInfo(std::string_view item, std::string& elementString, int& arrayIndex);

    // The field `name` of the source's type or, failing that, of a base in turn; with an
    // index the field must be a vector (else std::logic_error) and the element is the value.
    static std::optional<ReflectedValue> GetFieldValue(const ReflectedValue& source, std::string_view name,
                                                       int arrayIndex);

    // The registered field the path ends on, or none; cached by (source, path) for good.
    static const engine::FieldInfo* GetFieldInfoFromPath(const ReflectedValue& source, const std::string& path);
    // The value the path ends on, or none.
    static std::optional<ReflectedValue> GetFieldValueFromPath(const ReflectedValue& source, std::string_view path);
    // The method named by the path's last item on the object its other items reach
    // (`methodTarget`), or none.
    static std::optional<ReflectedMethod> GetMethodFromPath(const ReflectedValue& target, ReflectedValue& methodTarget,
                                                            std::string_view methodNameFullPath);

    // The cache of GetFieldInfoFromPath: (source address, path as passed) to the field found.
    static std::map<std::pair<const void*, std::string>, const engine::FieldInfo*>& s_FieldInfoFromPaths();
};

}  // namespace tolvan
