/*
 * Drives the button that opens the build menu and its badge for newly available buildings. The
 * badge compares two numbers: the sum of the building limits open to the player now, and the sum
 * stored in the player's progression at the last click. Progress, unlock and level events
 * recompute the first; a click stores it, which clears the badge until the sum grows again. The
 * menu itself is found through the current level's scene group.
 */
#include "ui/hud/BuildingButtonUi.h"

#include <memory>
#include <string>

#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/records/UnlockDescHelper.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "ui/hud/IBuildMenuWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/records/UnlockDesc.h"
#include "world/views/SceneView.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void BuildingButtonUi::RegisterType() {
    static const bool registered = [] {
        // The base and the types used in fields are registered first, so this works whether or not
        // the general type lists have run.
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<BuildingButtonUi>("Tolvan.BuildingButtonUi")
            .Base<BaseUi>()
            .Field("button", &BuildingButtonUi::button)
            .Field("icon", &BuildingButtonUi::icon)
            .Field("badge", &BuildingButtonUi::badge)
            .Field("totalBuildingLimitCount", &BuildingButtonUi::totalBuildingLimitCount);
        return true;
    }();
    (void)registered;
}

void BuildingButtonUi::OnCreate() {
    if (NotificationBadge* shown = Badge()) shown->SetValue(0);
    const SceneView* level = Game::GameLevel().Get();
    VisualDB* visuals = GetVisualDb();
    // On a level that is a house the icon becomes the house-building sprite; elsewhere the
    // template's icon stays.
    if (level == nullptr || !level->IsAnyHouse() || visuals == nullptr || !icon) return;
    if (const std::shared_ptr<const UiSpritesMisc> sprites = visuals->MiscSprites()) icon->SetSprite(sprites->BuildHouseIcon);
}

NotificationBadge* BuildingButtonUi::Badge() const {
    if (NotificationBadge* set = badge.Get()) return set;
    // With no badge set in the template, one is searched for among the children, inactive ones
    // included, and the result may still be null.
    return gameObject()->GetComponentInChildren<NotificationBadge>(true);
}

void BuildingButtonUi::OnSubscribe() {
    // One-time setup hangs on the first subscription. The flag keeps a later unsubscribe and
    // subscribe from resetting the badge to 0.
    if (!created) {
        created = true;
        OnCreate();
    }
    if (button) button->AddListener(Delegate<>(this, &BuildingButtonUi::OnClick));
    Game::EventBus().Listen<TolvanEvent::OnDescProgressionUpdated>(this, &BuildingButtonUi::OnProgressionUpdated);
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(this, &BuildingButtonUi::OnUnlockOrLevelChanged);
    Game::EventBus().Listen<TolvanEvent::PlayerLevelUp>(this, &BuildingButtonUi::OnUnlockOrLevelChanged);
}

// Mirrors OnSubscribe. The delegate is built anew from the same object and method, so a listener
// changed there must be changed here too.
void BuildingButtonUi::OnUnsubscribe() {
    if (button) button->RemoveListener(Delegate<>(this, &BuildingButtonUi::OnClick));
    Game::EventBus().Unlisten<TolvanEvent::OnDescProgressionUpdated>(this, &BuildingButtonUi::OnProgressionUpdated);
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(this, &BuildingButtonUi::OnUnlockOrLevelChanged);
    Game::EventBus().Unlisten<TolvanEvent::PlayerLevelUp>(this, &BuildingButtonUi::OnUnlockOrLevelChanged);
}

void BuildingButtonUi::OnUnlockOrLevelChanged() {
    // Until the server's values are in, every building would look new.
    if (Game::DescProgression().IsReceived()) UpdateNotificationBadge();
}

std::shared_ptr<BuildMenuDesc> BuildingButtonUi::GetBuildMenuDesc() const {
    const SceneView* level = Game::GameLevel().Get();
    DesignDB* designs = GetDesignDb();
    // Null here means there is no level, scene group or design database yet, and the callers then
    // leave the progression alone.
    if (level == nullptr || level->SceneGroupDesc_ == nullptr || designs == nullptr) return nullptr;
    return designs->GetById<BuildMenuDesc>(level->SceneGroupDesc_->buildMenuDescId);
}

// Adds up the limits of the menu's buildings that the player's level has unlocked. At level 5,
// limits of 2, 0 and 3 with the last one unlocking at level 6 give 2. The result is 0 without a
// menu, but empty when a listed building cannot be found, so that a partial sum is never compared
// or stored.
std::optional<int32_t> BuildingButtonUi::TotalBuildingLimit() const {
    const std::shared_ptr<BuildMenuDesc> menu = GetBuildMenuDesc();
    DesignDB* designs = GetDesignDb();
    if (menu == nullptr || designs == nullptr) return 0;
    const std::shared_ptr<UnlockDesc> unlocks = designs->UnlockDesc();
    const int32_t level = Game::PlayerExp().Level();
    int32_t total = 0;
    for (const DescIndex& pair : menu->tabBuildings) {
        const std::shared_ptr<BuildingDesc> building = designs->GetById<BuildingDesc>(pair.descId);
        if (building == nullptr) {
            engine::Debug::LogError("BuildMenu: buildingDesc is null for id: " + std::to_string(pair.descId) + " - FIXME!");
            return std::nullopt;
        }
        if (UnlockDescHelper::GetFirstBuildingUnlocklevel(unlocks.get(), building->id) > level) continue;
        // Decorations stay out of the sum below DecorationBadgeLevel, even when they are already
        // unlocked.
        if (dynamic_cast<const DecorationBuildingDesc*>(building.get()) != nullptr && level < DecorationBadgeLevel) continue;
        const int32_t limit = building->GetLimit();
        // A limit of zero or less adds nothing, so it cannot lower the total.
        if (limit > 0) total += limit;
    }
    return total;
}

void BuildingButtonUi::UpdateNotificationBadge() {
    // While the required assets are still at the tutorial stage or earlier, the badge is left as
    // it is.
    if (AssetManager::Instance().RequiredStage() <= AssetStage::Tutorial) return;
    const std::shared_ptr<BuildMenuDesc> menu = GetBuildMenuDesc();
    const std::optional<int32_t> total = TotalBuildingLimit();
    if (menu == nullptr || !total) return;
    totalBuildingLimitCount = *total;
    // With 4 stored and a total of 6 the badge shows 1; after a click stores 6 the comparison
    // fails and it shows 0. The badge is a plain marker and does not count the new buildings.
    if (NotificationBadge* shown = Badge())
        shown->SetValue(Game::DescProgression().GetValue(menu->id) < totalBuildingLimitCount ? 1 : 0);
}

void BuildingButtonUi::OnClick() {
    if (IBuildMenuWindow* menu = IBuildMenuWindow::Reach("BuildingButtonUi")) menu->OpenBuildMenu();
    const std::shared_ptr<BuildMenuDesc> menu = GetBuildMenuDesc();
    // The total is worked out again here, because the field may be stale if no event has updated
    // it since the last change.
    if (const std::optional<int32_t> total = TotalBuildingLimit(); menu != nullptr && total) {
        totalBuildingLimitCount = *total;
        // Storing the total under the menu's id marks the present buildings as seen;
        // UpdateNotificationBadge reads it back under the same id.
        Game::DescProgression().SetDesc(menu->id, totalBuildingLimitCount);
    }
    if (NotificationBadge* shown = Badge()) shown->SetValue(0);
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(UiIdentifier));
}

}  // namespace tolvan
