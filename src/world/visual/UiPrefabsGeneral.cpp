/*
 * Gathers the UI template groups and answers lookups by component class name. The first lookup
 * builds prefabDictionary from the groups Containers() returns, and later ones reuse it until
 * InitializePrefabDictionary is called again. RegisterType binds the same groups to their content
 * names.
 */
#include "world/visual/UiPrefabsGeneral.h"

#include "engine/app/Log.h"
#include "world/visual/VisualRecordFields.h"

namespace tolvan {

// Returns borrowed pointers, valid only while the members keep their groups. Absent groups are
// skipped, so callers needn't test for null.
std::vector<const UiPrefabContainer*> UiPrefabsGeneral::Containers() const {
    // The order matters: when two groups offer the same component class, the earlier one supplies
    // the template.
    const UiPrefabContainer* all[] = {
        InventoryElements.get(),
        MiscElements.get(),
        Popups.get(),
        PlayerCommunication.get(),
        BuildingPlacement.get(),
        Friendlist.get(),
        AdventureZoneInvite.get(),
        TravelScreen.get(),
        ShopWindows.get(),
        Bubbles.get(),
        AnnouncementSystemUi.get(),
        SpecialElements.get(),
        EventElements.get(),
        Tutorialements.get(),
    };
    std::vector<const UiPrefabContainer*> present;
    for (const UiPrefabContainer* container : all) {
        if (container != nullptr) present.push_back(container);
    }
    return present;
}

// Clearing first drops stale entries on a rebuild, but also invalidates pointers that
// GetPrefabForClass returned before.
void UiPrefabsGeneral::InitializePrefabDictionary() {
    prefabDictionary.clear();
    for (const UiPrefabContainer* container : Containers()) {
        for (const ComponentTemplate* behaviour : container->GetAllBehaviours()) {
            // try_emplace leaves an existing key alone, so the first template for a class stays.
            prefabDictionary.try_emplace(behaviour->ComponentClass, behaviour->Template);
        }
    }
    // A flag, not a test for an empty map, so a build that finds nothing isn't repeated on each
    // lookup.
    dictionaryBuilt = true;
}

// The result points into prefabDictionary and is null for an unknown class, so check it before
// use.
const engine::Template* UiPrefabsGeneral::GetPrefabForClass(std::string_view fullName) {
    if (!dictionaryBuilt) InitializePrefabDictionary();
    const auto found = prefabDictionary.find(fullName);
    if (found == prefabDictionary.end()) {
        engine::Debug::LogError("No instance for type " + std::string(fullName));
        return nullptr;
    }
    return &found->second;
}

void UiPrefabsGeneral::RegisterType() {
    // The static initializer runs once, which makes repeated calls harmless. Group types are
    // registered before the record that refers to them.
    static const bool registered = [] {
        RegisterUiPrefabContainers();
        VisualRecordFields<UiPrefabsGeneral>("Tolvan.UiPrefabsGeneral")
            .Record("InventoryElements", &UiPrefabsGeneral::InventoryElements)
            .Record("MiscElements", &UiPrefabsGeneral::MiscElements)
            .Record("Popups", &UiPrefabsGeneral::Popups)
            .Record("PlayerCommunication", &UiPrefabsGeneral::PlayerCommunication)
            .Record("BuildingPlacement", &UiPrefabsGeneral::BuildingPlacement)
            .Record("Friendlist", &UiPrefabsGeneral::Friendlist)
            .Record("AdventureZoneInvite", &UiPrefabsGeneral::AdventureZoneInvite)
            .Record("TravelScreen", &UiPrefabsGeneral::TravelScreen)
            .Record("ShopWindows", &UiPrefabsGeneral::ShopWindows)
            .Record("Bubbles", &UiPrefabsGeneral::Bubbles)
            .Record("AnnouncementSystemUi", &UiPrefabsGeneral::AnnouncementSystemUi)
            .Record("SpecialElements", &UiPrefabsGeneral::SpecialElements)
            .Record("EventElements", &UiPrefabsGeneral::EventElements)
            .Record("Tutorialements", &UiPrefabsGeneral::Tutorialements);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
