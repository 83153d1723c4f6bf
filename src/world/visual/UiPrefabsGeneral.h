#pragma once

// The visual database's UI templates in their groups, and the map from a UI component class
// to its template by which windows and widgets are created by class.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "world/visual/UiPrefabContainers.h"

namespace tolvan {

class UiPrefabsGeneral {
public:
    std::shared_ptr<UiPrefabsInventory> InventoryElements;
    std::shared_ptr<UiPrefabsMisc> MiscElements;
    std::shared_ptr<UiPrefabsPopups> Popups;
    std::shared_ptr<UiPrefabsPlayerCommunication> PlayerCommunication;
    std::shared_ptr<UiPrefabsBuildingPlacement> BuildingPlacement;
    std::shared_ptr<UiPrefabsFriendlist> Friendlist;
    std::shared_ptr<UiPrefabsAZInvite> AdventureZoneInvite;
    std::shared_ptr<UiPrefabsTravelScreen> TravelScreen;
    std::shared_ptr<UiPrefabsShopWindows> ShopWindows;
    std::shared_ptr<UiPrefabsBubbles> Bubbles;
    std::shared_ptr<UiPrefabsAnnouncementSystem> AnnouncementSystemUi;
    std::shared_ptr<UiPrefabsSpecialElements> SpecialElements;
    std::shared_ptr<UiPrefabsEvents> EventElements;
    std::shared_ptr<UiPrefabsTutorial> Tutorialements;

    // The groups in declaration order; absent ones are left out.
    std::vector<const UiPrefabContainer*> Containers() const;

    // Maps each class found at a template root to the first template that has it, groups
    // and their fields taken in declaration order.
    void InitializePrefabDictionary();

    // The template whose root component is of class T; none, with "No instance for type "
    // and the class's full name logged, when no group has one.
    template <typename T>
    const engine::Template* GetPrefabForType() {
        const engine::TypeInfo& type = engine::TypeRegistry::Of<T>();
        return GetPrefabForClass(type.isRegistered() ? type.fullName() : std::string(typeid(T).name()));
    }
    // The same by the class's registered full name.
    const engine::Template* GetPrefabForClass(std::string_view fullName);

    static void RegisterType();

private:
    std::map<std::string, engine::Template, std::less<>> prefabDictionary;
    bool dictionaryBuilt = false;
};

}  // namespace tolvan
