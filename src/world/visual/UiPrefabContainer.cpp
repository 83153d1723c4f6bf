/*
 * Keeps, per container type, an ordered list of accessors to its component fields, and uses it to
 * list a container's filled templates. Registration must come before the listing.
 */
#include "engine/scene/TypeBuilder.h"
#include "world/visual/UiPrefabContainer.h"

#include <unordered_map>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// Built on first use, so it exists whenever a registration asks for it.
std::unordered_map<std::type_index, std::vector<UiPrefabContainer::ComponentField>>& ComponentFields() {
    static std::unordered_map<std::type_index, std::vector<UiPrefabContainer::ComponentField>> fields;
    return fields;
}

}  // namespace

// Adding a field twice would list it twice.
void UiPrefabContainer::AddComponentField(std::type_index container, ComponentField field) {
    ComponentFields()[container].push_back(std::move(field));
}

std::vector<const ComponentTemplate*> UiPrefabContainer::GetAllBehaviours() const {
    std::vector<const ComponentTemplate*> behaviours;
    // typeid gives the object's dynamic type, and only that exact type is looked up.
    const auto fields = ComponentFields().find(std::type_index(typeid(*this)));
    if (fields == ComponentFields().end()) return behaviours;
    for (const ComponentField& field : fields->second) {
        const ComponentTemplate& value = field(*this);
        // Points at the field itself, so the container must outlive the list.
        if (!value.empty()) behaviours.push_back(&value);
    }
    return behaviours;
}

void UiPrefabContainer::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<UiPrefabContainer>("Tolvan.UiPrefabContainer");
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
