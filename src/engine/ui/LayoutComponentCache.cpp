#include "engine/ui/LayoutComponentCache.h"

#include <cstddef>
#include <optional>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

namespace {

// Where the layout interfaces of one component class sit, from its Component part; none
// when the class does not implement one. The place is the same for every object of the
// class, so each class is cast once for the whole run, not once per object and rebuild.
struct InterfacePlaces {
    std::optional<std::ptrdiff_t> element, ignorer, selfController, group;
};

template <typename T>
std::optional<std::ptrdiff_t> PlaceOf(Component* component) {
    T* found = dynamic_cast<T*>(component);
    if (found == nullptr) return std::nullopt;
    return reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component);
}

// Keyed by the class's type_info object (a class may have one per shared library; each
// gets its own entry). Main thread only, like the layout.
const InterfacePlaces& PlacesOf(Component* component) {
    static std::unordered_map<const std::type_info*, InterfacePlaces> places;
    const std::type_info* type = &typeid(*component);
    const auto [entry, added] = places.try_emplace(type);
    if (added) {
        entry->second = {PlaceOf<ILayoutElement>(component), PlaceOf<ILayoutIgnorer>(component),
                         PlaceOf<ILayoutSelfController>(component), PlaceOf<ILayoutGroup>(component)};
    }
    return entry->second;
}

template <typename T>
void Collect(const Component* component, const std::optional<std::ptrdiff_t>& place,
             std::vector<std::pair<const Component*, T*>>& into) {
    if (!place) return;
    char* base = reinterpret_cast<char*>(const_cast<Component*>(component));
    into.emplace_back(component, reinterpret_cast<T*>(base + *place));
}

}  // namespace

LayoutComponentCache::LayoutComponentCache() : previous_(current_) { current_ = this; }

LayoutComponentCache::~LayoutComponentCache() { current_ = previous_; }

const LayoutComponents& LayoutComponentCache::For(const RectTransform* rect) {
    const auto [entry, added] = entries_.try_emplace(rect);
    if (!added) return entry->second;
    LayoutComponents& found = entry->second;
    for (const auto& component : rect->gameObject()->components()) {
        Component* c = component.get();
        const InterfacePlaces& places = PlacesOf(c);
        Collect(c, places.element, found.elements);
        Collect(c, places.ignorer, found.ignorers);
        Collect(c, places.selfController, found.selfControllers);
        Collect(c, places.group, found.groups);
    }
    return found;
}

}  // namespace tolvan::engine
