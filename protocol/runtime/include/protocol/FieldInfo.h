#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/ClassInfo.h"
#include "protocol/EnumInfo.h"
#include "protocol/IModule.h"
#include "protocol/List.h"
#include "protocol/Nested.h"

namespace tolvan::protocol {

// How a field travels; together with the field's class or enum this is its full type.
enum class FieldKind : uint8_t {
    Bool,
    Byte,
    SByte,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    Enum,
    Module,      // Nested<T>
    IntList,     // List<int32_t>
    LongList,    // List<int64_t>
    ModuleList,  // List<T>
};

// Identifies the C++ type of a field's member so that typed access can be checked.
struct TypeTag {
    char unused;
};
template <class T>
inline constexpr TypeTag kTypeTag{};

// Type-erased operations on a Nested<T> member.
struct NestedOps {
    const IModule* (*get)(const void* field);
    IModule* (*getMutable)(void* field);
    void (*reset)(void* field);
    IModule& (*emplace)(void* field);  // a new empty module of the declared class
    bool (*setModule)(void* field, std::unique_ptr<IModule> m);
};

template <class T>
inline constexpr NestedOps kNestedOps{
    [](const void* f) -> const IModule* { return static_cast<const Nested<T>*>(f)->get(); },
    [](void* f) -> IModule* { return static_cast<Nested<T>*>(f)->get(); },
    [](void* f) { static_cast<Nested<T>*>(f)->reset(); },
    [](void* f) -> IModule& { return static_cast<Nested<T>*>(f)->emplace(); },
    [](void* f, std::unique_ptr<IModule> m) { return static_cast<Nested<T>*>(f)->setModule(std::move(m)); },
};

// Type-erased operations on a List<T> member of module elements.
struct ListOps {
    std::size_t (*size)(const void* field);
    const IModule& (*at)(const void* field, std::size_t i);
    IModule& (*atMutable)(void* field, std::size_t i);
    IModule& (*append)(void* field);  // a new empty element at the end
    void (*clear)(void* field);
};

template <class T>
inline constexpr ListOps kListOps{
    [](const void* f) { return static_cast<const List<T>*>(f)->size(); },
    [](const void* f, std::size_t i) -> const IModule& { return (*static_cast<const List<T>*>(f))[i]; },
    [](void* f, std::size_t i) -> IModule& { return (*static_cast<List<T>*>(f))[i]; },
    [](void* f) -> IModule& { return static_cast<List<T>*>(f)->emplace_back(); },
    [](void* f) { static_cast<List<T>*>(f)->clear(); },
};

// Describes one field of a module class: its catalogue name and type, how it travels,
// and how to reach the member in a module of its class (or of a derived class).
struct FieldInfo {
    const char* name;      // catalogue name ("friend" even where the member is friend_)
    const char* typeName;  // catalogue type ("int", "List<ItemModule>", "SceneType", ...)
    FieldKind kind;
    bool wideCount;    // a collection with a 16-bit count
    uint8_t rotation;  // bit rotation amount of int, short, sbyte and int[] fields
    const ClassInfo* owner;
    const EnumInfo* enumInfo;     // Enum
    const ClassInfo* moduleType;  // Module and ModuleList: the declared class
    const TypeTag* cppType;       // the member's C++ type
    void* (*access)(IModule& m);  // the member's address in m (m's class isA owner)
    const NestedOps* nested;      // Module
    const ListOps* list;          // ModuleList

    // The member as T, or nullptr when T is not the member's type.
    template <class T>
    T* pointer(IModule& m) const noexcept {
        return cppType == &kTypeTag<T> ? static_cast<T*>(access(m)) : nullptr;
    }
    template <class T>
    const T* pointer(const IModule& m) const noexcept {
        return cppType == &kTypeTag<T> ? static_cast<const T*>(access(const_cast<IModule&>(m))) : nullptr;
    }
};

inline std::span<const FieldInfo> ClassInfo::ownFields() const noexcept { return {fields, fieldCount}; }

}  // namespace tolvan::protocol
