/*
 * Re-orders the children of a menu's containers by moving the elements its order table names to
 * the end, one after another. SortContainer lets each table entry collect its elements and moves
 * them only once all entries are resolved. A table must be set before a sort has any effect, and
 * elements created later need a new sort.
 */
#include "ui/hud/HUDMenuUi.h"

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void HUDMenuUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<HUDMenuUi>("Tolvan.HUDMenuUi")
            .Base<BaseUi>()
            .Field("Containers", &HUDMenuUi::Containers);
        return true;
    }();
    (void)registered;
}

engine::Transform* HUDMenuUi::Container(int containerIndex) const {
    // The bounds are tested before the slot is read, and an empty slot counts as missing.
    if (containerIndex < 0 || containerIndex >= static_cast<int>(Containers.size()) || !Containers[containerIndex]) {
        engine::Debug::LogErrorFormat("HudMenuUi: {} has no container {}", gameObject()->name(), containerIndex);
        return nullptr;
    }
    return Containers[containerIndex].Get();
}

void HUDMenuUi::SortAllContainers() {
    for (int i = 0; i < static_cast<int>(Containers.size()); ++i) SortContainer(i);
}

void HUDMenuUi::SortContainer(int containerIndex) {
    // Tested first, so that a menu without a table logs no missing container.
    if (!hasButtonOrder()) return;
    engine::Transform* container = Container(containerIndex);
    if (container == nullptr) return;
    std::vector<engine::Component*> placed;
    for (const HudMenuUiItemOrderEntry& entry : buttonOrderEntries) {
        const std::vector<engine::Component*> found = entry.Collect(container);
        if (found.empty()) continue;
        // Collect matches kinds exactly, so the first element answers for all and the cast below
        // cannot fail. An id that no element has places nothing.
        if (dynamic_cast<const IHudMenuItemWithUniqueId*>(found.front()) != nullptr) {
            for (engine::Component* candidate : found) {
                if (dynamic_cast<const IHudMenuItemWithUniqueId*>(candidate)->UniqueId() == entry.UniqueId()) {
                    placed.push_back(candidate);
                    break;
                }
            }
            continue;
        }
        placed.push_back(found.front());
        if (found.size() > 1) {
            engine::Debug::LogWarning(fmt::format(
                "HudMenuUi: Was supposed to sort-in 1 element of type {} but found {}. Add a "
                "IHudMenuButtonWithUniqueId interface to the button script and provide a uniqueId in the order list",
                entry.ComponentType(), found.size()));
        }
    }
    // Children A, B, C, D with the table C, A end as B, D, C, A.
    for (engine::Component* element : placed) element->transform()->SetAsLastSibling();
}

int HUDMenuUi::BringToFront() {
    const int index = transform()->GetSiblingIndex();
    transform()->SetAsLastSibling();
    return index;
}

// Gives back the old place only while the siblings are the same as at BringToFront.
void HUDMenuUi::Restore(int index) { transform()->SetSiblingIndex(index); }

}  // namespace tolvan
