/*
 * Opens and closes the world map and keeps the info panel in step with the selected location.
 * Opening subscribes to selection events, marks the player's location, refreshes the entries and
 * selects the marked one; a later event takes the same path through SelectLocation into the
 * panel's Setup. Close undoes this, with the subscribed flag pairing the two. Quest data is
 * fetched anew through QuestOf at each refresh or selection.
 */
#include "ui/worldmap/WorldMapUi.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "social/Notifications.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

bool OnExpeditionNow() {
    const SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->SceneGroupDesc_ != nullptr && scene->SceneGroupDesc_->isExpedition;
}

// Without a connection the message is dropped with a warning, and the map opens or closes
// regardless.
void SendAnimationState(protocol::CharacterAnimationState state) {
    if (!ModuleSender::SendToServer(protocol::CharacterAnimationRequestModule(state)))
        engine::Debug::LogWarning("WorldMapUi: no connection to tell the others about the map");
}

}  // namespace

// Hands out a reference to one shared lookup, empty at first. Whatever is assigned through it
// replaces the quest source for every map until it is emptied again.
WorldMapUi::QuestLookup& WorldMapUi::MapQuestLookup() {
    static QuestLookup lookup;
    return lookup;
}

std::optional<WorldMapQuestState> WorldMapUi::QuestOf(std::int32_t sceneGroupDescId) {
    const QuestLookup& lookup = MapQuestLookup();
    return lookup ? lookup(sceneGroupDescId) : WorldMapQuestState::ForSceneGroup(sceneGroupDescId);
}

void WorldMapUi::RegisterType() {
    static const bool registered = [] {
        WorldMapUiEntry::RegisterType();
        WorldMapLevelInfoPanel::RegisterType();
        engine::TypeRegistry::Register<WorldMapUi>("Tolvan.WorldMapUi")
            .Base<BaseUi>()
            .Field("myLocationMarker", &WorldMapUi::myLocationMarker)
            .Field("levelInfoContainer", &WorldMapUi::levelInfoContainer);
        return true;
    }();
    (void)registered;
}

void WorldMapUi::Awake() {
    // The entries are collected once, as handles, which is why the later loops test each one for
    // null.
    for (WorldMapUiEntry* entry : gameObject()->GetComponentsInChildren<WorldMapUiEntry>(true)) {
        entry->SetMap(this);
        locations.emplace_back(entry);
    }
}

void WorldMapUi::OnDestroy() {
    // Destroying an open map goes through Close, so the event bus keeps no listener for it. After
    // an ordinary Close the flag is false and nothing is repeated.
    if (subscribed) Close();
}

bool WorldMapUi::Visible() const { return gameObject()->activeSelf(); }

WorldMapLevelInfoPanel* WorldMapUi::Panel() const {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->GetUiElementInstance<WorldMapLevelInfoPanel>() : nullptr;
}

void WorldMapUi::Open() {
    const SceneView* scene = Game::GameLevel().Get();
    // Falls back to 0 without a scene or its group; the map opens all the same.
    const int32_t sceneDescId =
        scene != nullptr && scene->SceneGroupDesc_ != nullptr ? scene->SceneGroupDesc_->sceneDescId : 0;
    OpenAndSelectLocation(sceneDescId);
    SendAnimationState(protocol::CharacterAnimationState::UI_WORLD_MAP);
}

void WorldMapUi::OpenAndSelectLocation(std::int32_t sceneDescId) {
    initialSelectionRunning = true;
    gameObject()->SetActive(true);
    // The map may be opened again while it is open; the flag keeps the listener from being added
    // twice.
    if (!subscribed) {
        Game::EventBus().Listen<TolvanEvent::WorldMapSelectLocation>(this, &WorldMapUi::OnLocationSelected);
        subscribed = true;
    }
    // Has to run before the loop below, which asks each entry whether it is the player's location.
    MarkMyLocation(sceneDescId);
    transform()->SetAsLastSibling();
    if (WorldMapLevelInfoPanel* panel = Panel()) panel->Open();

    const std::int32_t level = Game::PlayerExp().Level();
    const bool onExpedition = OnExpeditionNow();
    for (auto& handle : locations) {
        WorldMapUiEntry* entry = handle.Get();
        if (entry == nullptr) continue;
        entry->UpdateEntry(level, onExpedition, QuestOf(entry->sceneGroupDescId));
        if (entry->IsCurrentPlayerLocation()) {
            // MarkMyLocation switched this toggle on. The panel is filled by the direct call that
            // follows, not through the toggle.
            if (entry->selectionToggle) entry->selectionToggle->SetIsOn(false);
            SelectLocation(entry);
        } else {
            ShowProductionBadges(*entry);
        }
    }
    initialSelectionRunning = false;
}

// Stops at the first entry whose group belongs to the scene, so one call marks at most one
// location. Without a match the marker stays where it was.
void WorldMapUi::MarkMyLocation(std::int32_t sceneDescId) {
    for (auto& handle : locations) {
        WorldMapUiEntry* entry = handle.Get();
        if (entry == nullptr) continue;
        const std::shared_ptr<SceneGroupDesc> group = entry->SceneGroup();
        if (group == nullptr || group->sceneDescId != sceneDescId) continue;
        entry->SetCurrentPlayerLocation(true);
        if (entry->selectionToggle) entry->selectionToggle->SetIsOn(true);
        if (myLocationMarker) {
            auto* marker = myLocationMarker->GetComponent<engine::RectTransform>();
            auto* at = entry->gameObject()->GetComponent<engine::RectTransform>();
            if (marker != nullptr && at != nullptr)
                marker->SetAnchoredPosition(at->anchoredPosition() + engine::Vector2(-1.0f, 0.0f));
        }
        return;
    }
}

void WorldMapUi::ShowProductionBadges(WorldMapUiEntry& entry) const {
    // Cleared ahead of the checks, so an early return leaves no outdated badges.
    entry.ClearNotificationBadges();
    const auto& notifications = Game::Notifications().SceneNotification;
    const std::shared_ptr<SceneGroupDesc> group = entry.SceneGroup();
    DesignDB* designDb = GetDesignDb();
    if (notifications == nullptr || group == nullptr || designDb == nullptr) return;
    const std::int64_t now = ServerTime::GetCurrentServerTime();
    for (const auto& notification : notifications->notifications) {
        // Production counts as finished at its timestamp: with now at 5,000, a stamp of 5,000
        // passes and 5,001 is skipped.
        if (notification.sceneDescId != group->sceneDescId || notification.finishProductionTimeStamp > now) continue;
        if (const auto item = designDb->GetById<ItemDesc>(notification.descId))
            entry.SetupNotificationBadge(item->itemType);
    }
}

void WorldMapUi::OnLocationSelected(const engine::Handle<WorldMapUiEntry>* entry) {
    SelectLocation(entry != nullptr ? entry->Get() : nullptr);
}

// A null selection is remembered as none and logged, and the panel keeps its content.
void WorldMapUi::SelectLocation(WorldMapUiEntry* selected) {
    selectedLocation = selected;
    if (selected == nullptr) {
        engine::Debug::LogWarning("Selected is NULL");
        return;
    }
    selected->SetupNewLocationNotificationBadge(false);
    WorldMapLevelInfoPanel* panel = Panel();
    if (panel == nullptr) return;
    panel->Setup(
        selected->sceneGroupDescId, QuestOf(selected->sceneGroupDescId),
        levelInfoContainer ? levelInfoContainer->transform() : nullptr,
        [self = engine::Handle<WorldMapUi>(this)] {
            // Runs from the panel's close button. The event is posted even if the map is gone by
            // then, which the handle test allows for.
            Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string("UI.WorldMap.Close"));
            if (self) self->Close();
        },
        true);
}

void WorldMapUi::Close() {
    if (subscribed) {
        Game::EventBus().Unlisten<TolvanEvent::WorldMapSelectLocation>(this, &WorldMapUi::OnLocationSelected);
        subscribed = false;
    }
    for (auto& handle : locations) {
        WorldMapUiEntry* entry = handle.Get();
        if (entry == nullptr) continue;
        // Switching off without notifying keeps the closing map from reporting a change of
        // selection.
        if (entry->selectionToggle) entry->selectionToggle->SetIsOnWithoutNotify(false);
        entry->SetCurrentPlayerLocation(false);
    }
    if (UiManager* ui = Game::UI().Get()) {
        if (WorldMapLevelInfoPanel* panel = ui->FindCachedUiElement<WorldMapLevelInfoPanel>()) panel->Close();
    }
    gameObject()->SetActive(false);
    SendAnimationState(protocol::CharacterAnimationState::IDLE);
}

}  // namespace tolvan
