#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "protocol/CatalogueTables.h"
#include "protocol/ClassInfo.h"
#include "protocol/EnumInfo.h"
#include "protocol/FieldInfo.h"
#include "protocol/IModule.h"

namespace tolvan::protocol {

// Every class of the catalogue, in catalogue order.
std::span<const ClassInfo* const> allClasses() noexcept;
// Every enum of the catalogue.
std::span<const EnumInfo* const> allEnums() noexcept;

// The class with that id, or nullptr (id 0 and ids outside the catalogue). Inline: every
// received module is looked up once.
inline const ClassInfo* findClass(int16_t id) noexcept { return detail::kClassesById[static_cast<uint16_t>(id)]; }
const ClassInfo* findClass(std::string_view name) noexcept;
const EnumInfo* findEnum(std::string_view name) noexcept;

// A new empty module of the class with that id, or nullptr.
std::unique_ptr<IModule> createModule(int16_t id);

// Whether the class with id is the class with baseId or derives from it; false when
// either id is outside the catalogue.
bool IsA(int16_t id, int16_t baseId) noexcept;

// A field of the class or of one of its bases, by catalogue name.
const FieldInfo* findField(const ClassInfo& cls, std::string_view name) noexcept;
// All fields of the class in wire order: the root's first, own fields last.
std::vector<const FieldInfo*> allFields(const ClassInfo& cls);

// The member of the field of that catalogue name as T ("objId" as int32_t, "slots" as
// std::vector<ProductionSlotModule>, ...), or nullptr when m's class has no such field
// or the field is not of type T.
template <class T>
const T* fieldPointer(const IModule& m, std::string_view name) noexcept {
    const FieldInfo* f = findField(m.getClassInfo(), name);
    return f ? f->pointer<T>(m) : nullptr;
}

}  // namespace tolvan::protocol
