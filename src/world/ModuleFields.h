#pragma once

// Field metadata of a message class, the form in which object-view handlers bind their
// parameters to a message's fields by name. The generated message code specialises
// ModuleFields<M> for every message class:
//
//   template <> struct ModuleFields<protocol::PlayerLevelUpdatedResponseModule> {
//       static constexpr std::string_view Name = "PlayerLevelUpdatedResponseModule";
//       static constexpr auto Fields = std::make_tuple(
//           ModuleField{"objId", &protocol::ObjectModule::objId},       // inherited
//           ModuleField{"level", &protocol::PlayerLevelUpdatedResponseModule::level});
//   };
//
// Fields list the class's own and inherited public fields; a field declared on a base
// class is named through the base's member pointer.

#include <string_view>
#include <tuple>

namespace tolvan {

template <typename Class, typename T>
struct ModuleField {
    using Type = T;
    std::string_view name;
    T Class::*member;
};

template <typename Class, typename T>
ModuleField(const char*, T Class::*) -> ModuleField<Class, T>;
template <typename Class, typename T>
ModuleField(std::string_view, T Class::*) -> ModuleField<Class, T>;

template <typename M>
struct ModuleFields;  // specialised per message class

}  // namespace tolvan
