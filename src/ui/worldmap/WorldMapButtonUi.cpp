/*
 * Opens the world map on a tap and keeps the count of new locations on the badge. Scene syncs,
 * level-ups and taps all lead to UpdateNotificationBadge, which counts over a list of scene groups
 * read on first need and kept. While bundles are still on their way that list stays empty and the
 * count is 0, and a later update tries again.
 */
#include "ui/worldmap/WorldMapButtonUi.h"

#include <algorithm>
#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "tutorial/TutorialManager.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

void WorldMapButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<WorldMapButtonUi>("Tolvan.WorldMapButtonUi")
            .Base<BaseUi>()
            .Field("button", &WorldMapButtonUi::button)
            .Field("notificationBadge", &WorldMapButtonUi::notificationBadge);
        return true;
    }();
    (void)registered;
}

const std::vector<std::shared_ptr<SceneGroupDesc>>& WorldMapButtonUi::SceneGroups() {
    // The flag keeps a result that was truly empty from being queried again at each count.
    if (!sceneGroupsRead && sceneGroupDescs.empty()) {
        if (DesignDB* designDb = GetDesignDb()) {
            // Read only once every zone's bundle is here: until then the count is left for a
            // later badge update instead of asking for bundles not downloaded yet.
            const auto& entries = designDb->GetAssetEntriesByType<SceneGroupDesc>();
            // This return leaves the flag unset, which is what allows the later retry.
            if (std::any_of(entries.begin(), entries.end(),
                            [designDb](const AssetEntry& entry) { return designDb->IsWaitingForBundle(entry.DescId); }))
                return sceneGroupDescs;
            sceneGroupDescs = designDb->GetByType<SceneGroupDesc>();
        }
    }
    sceneGroupsRead = true;
    return sceneGroupDescs;
}

// Each registration here has its counterpart in OnUnsubscribe; one added to only one of them would
// leave a callback or identifier behind.
void WorldMapButtonUi::OnSubscribe() {
    if (button) button->AddListener(Delegate<>(this, &WorldMapButtonUi::OnClick));
    Game::TutorialManager().UiRegistry.RegisterIdentifier(UiIdentifier, *gameObject());
    // The count depends on the player's level and progression, so it is taken anew after a sync
    // and after a level-up.
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &WorldMapButtonUi::OnBadgeEvent);
    Game::EventBus().Listen<TolvanEvent::PlayerLevelUp>(this, &WorldMapButtonUi::OnBadgeEvent);
}

void WorldMapButtonUi::OnUnsubscribe() {
    // A new delegate on the same object and method stands for the one added earlier, so none has
    // to be stored.
    if (button) button->RemoveListener(Delegate<>(this, &WorldMapButtonUi::OnClick));
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(UiIdentifier, *gameObject());
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &WorldMapButtonUi::OnBadgeEvent);
    Game::EventBus().Unlisten<TolvanEvent::PlayerLevelUp>(this, &WorldMapButtonUi::OnBadgeEvent);
}

void WorldMapButtonUi::OnClick() {
    if (UiManager* ui = Game::UI().Get()) {
        if (WorldMapUi* map = ui->GetUiElementInstance<WorldMapUi>()) map->Open();
    }
    // Posted even when no map could be opened: the event reports the tap, not its success.
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(UiIdentifier));
    UpdateNotificationBadge();
}

int WorldMapButtonUi::NewLocationCount() {
    const int level = Game::PlayerExp().Level();
    int count = 0;
    for (const auto& group : SceneGroups()) {
        // A progression value of 0 marks a location as not seen yet. At level 5, selectable unseen
        // groups requiring levels 3, 5 and 8 give a count of 2.
        if (group->selectable && level >= group->levelRequirement && Game::DescProgression().GetValue(group->id) == 0)
            ++count;
    }
    return count;
}

void WorldMapButtonUi::UpdateNotificationBadge() {
    // A badge without an explicit value is left alone, and then the scene groups are not read
    // either.
    if (NotificationBadge* badge = notificationBadge.Get(); badge != nullptr && badge->HasExplicitValue())
        badge->SetValue(NewLocationCount());
}

}  // namespace tolvan
