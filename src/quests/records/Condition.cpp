/*
 * Names a condition by its most derived class, falling back to the raw typeid name when none is
 * registered.
 */
#include "quests/records/Condition.h"

#include <typeindex>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

std::string Condition::ToString() const {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(typeid(*this)));
    return info != nullptr && !info->fullName().empty() ? info->fullName() : std::string(typeid(*this).name());
}

}  // namespace tolvan
