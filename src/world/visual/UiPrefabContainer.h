#pragma once

// A group of UI templates in the visual database. Each subclass declares its fields, most of
// them typed with the component class at the root of their template; the registration of
// a subclass's component fields (VisualRecordFields) is what gives their order.

#include <functional>
#include <typeindex>
#include <vector>

#include "world/assets/ComponentTemplate.h"

namespace tolvan {

class UiPrefabContainer {
public:
    virtual ~UiPrefabContainer() = default;

    // The filled component fields in declaration order; template objects, sprites,
    // materials, meshes and empty fields are left out.
    std::vector<const ComponentTemplate*> GetAllBehaviours() const;

    static void RegisterType();

    using ComponentField = std::function<const ComponentTemplate&(const UiPrefabContainer&)>;
    // Appends a component field of `container` (called by the registration, in order).
    static void AddComponentField(std::type_index container, ComponentField field);

protected:
    UiPrefabContainer() = default;
    UiPrefabContainer(const UiPrefabContainer&) = default;
    UiPrefabContainer& operator=(const UiPrefabContainer&) = default;
};

}  // namespace tolvan
