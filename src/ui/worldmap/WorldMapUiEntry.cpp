/*
 * Drives one location of the world map: it turns the scene group's record, the player's level and
 * a quest state into what the entry shows, and a toggle press into a selection event on the event
 * bus. Awake resolves the shader exposers and the name, OnSubscribe connects the toggle, and
 * UpdateEntry recomputes the lock that the new-location badge depends on. SetMap and
 * SetCurrentPlayerLocation have to come first, because toggle changes are ignored without a map
 * and the foreground tint reads the current-location flag.
 */
#include "ui/worldmap/WorldMapUiEntry.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "tutorial/TutorialManager.h"
#include "render/UiShaderExposer.h"
#include "ui/kernel/LockManager.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

namespace {

constexpr int ProgressionSeen = 1;
constexpr int ProgressionCleared = 2;

// Item types outside these three have no badge picture; the empty result lets
// SetupNotificationBadge log them before it takes a slot.
std::optional<NotificationBadge::BadgeVisuals> BadgeFor(ItemType itemType) {
    switch (itemType) {
        case ItemType::CROP: return NotificationBadge::BadgeVisuals::CropsIcon;
        case ItemType::GOOD: return NotificationBadge::BadgeVisuals::GoodsIcon;
        case ItemType::MATERIAL: return NotificationBadge::BadgeVisuals::MaterialsIcon;
        default: return std::nullopt;
    }
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void WorldMapUiEntry::RegisterType() {
    // The static initialiser runs the registration once, however often this is called, and
    // registers the base before the class that names it.
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<WorldMapUiEntry>("Tolvan.WorldMapUiEntry")
            .Base<BaseUi>()
            .Field("sceneGroupDescId", &WorldMapUiEntry::sceneGroupDescId)
            .Field("selectionToggle", &WorldMapUiEntry::selectionToggle)
            .Field("questBubbleObject", &WorldMapUiEntry::questBubbleObject)
            .Field("questBubbleCheckmark", &WorldMapUiEntry::questBubbleCheckmark)
            .Field("locationNameText", &WorldMapUiEntry::locationNameText)
            .Field("icnBackerCircle", &WorldMapUiEntry::icnBackerCircle)
            .Field("icnBackerToggle", &WorldMapUiEntry::icnBackerToggle)
            .Field("icnForeground", &WorldMapUiEntry::icnForeground)
            .Field("icnBackerInlay", &WorldMapUiEntry::icnBackerInlay)
            .Field("unlockNotificationBadge", &WorldMapUiEntry::unlockNotificationBadge)
            .Field("notificationBadges", &WorldMapUiEntry::notificationBadges)
            .Field("lockIcon", &WorldMapUiEntry::lockIcon);
        return true;
    }();
    (void)registered;
}

std::shared_ptr<SceneGroupDesc> WorldMapUiEntry::SceneGroup() const {
    DesignDB* designDb = GetDesignDb();
    return designDb != nullptr ? designDb->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
}

void WorldMapUiEntry::Awake() {
    if (icnForeground) icnForegroundExposer = icnForeground->GetComponent<UiShaderExposer>();
    if (icnBackerInlay) icnBackerInlayExposer = icnBackerInlay->GetComponent<UiShaderExposer>();
    // The exposers are resolved above this return because an entry without a name text still needs
    // them for its tint.
    if (!locationNameText) return;
    const std::shared_ptr<SceneGroupDesc> group = SceneGroup();
    if (group == nullptr) return;
    locationNameText->SetText(
        Loca::GetExternal(!group->locaGenericName.empty() ? group->locaGenericName : group->locaName));
}

void WorldMapUiEntry::OnSubscribe() {
    Game::TutorialManager().UiRegistry.RegisterIdentifier(TutorialIdentifier(), *gameObject());
    if (!selectionToggle) return;
    // The listener holds a handle instead of a bare this and tests it, so a toggle that fires
    // after the entry is gone does nothing.
    selectionToggle->onValueChanged.AddListener([self = engine::Handle<WorldMapUiEntry>(this)](bool isOn) {
        if (self) self->OnToggleValueChanged(isOn);
    });
}

void WorldMapUiEntry::OnUnsubscribe() {
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(TutorialIdentifier(), *gameObject());
    if (selectionToggle) selectionToggle->onValueChanged.RemoveAllListeners();
}

void WorldMapUiEntry::OnToggleValueChanged(bool isOn) {
    // Switching off is ignored, as is a change made while the map reports its initial selection
    // running, so neither posts a selection.
    if (!isOn || map == nullptr || map->InitialSelectionRunning()) return;
    if (!Game::LockManager().IsInteractionAllowed(selectionToggle->gameObject())) return;
    Game::EventBus().Post<TolvanEvent::WorldMapSelectLocation>(engine::Handle<WorldMapUiEntry>(this));
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(TutorialIdentifier());
}

// The lock is computed before the tints, the quest bubble and the badge, which all read it. With
// levelRequirement 5, level 4 is locked and level 5 is open. An unknown scene group is logged and
// leaves the entry as it was.
void WorldMapUiEntry::UpdateEntry(std::int32_t playerLevel, bool onExpedition,
                                  std::optional<WorldMapQuestState> quest) {
    const std::shared_ptr<SceneGroupDesc> group = SceneGroup();
    if (group == nullptr) {
        engine::Debug::LogErrorFormat("WorldMapUiEntry: there is no scene group {}", sceneGroupDescId);
        return;
    }
    if (group->isExpedition) gameObject()->SetActive(onExpedition);
    isLocked = playerLevel < group->levelRequirement;
    SetActive(lockIcon, isLocked);
    if (icnBackerCircle) icnBackerCircle->SetColor(engine::Color(1.0f, 1.0f, 1.0f, isLocked ? 0.5f : 1.0f));
    SetActive(icnBackerToggle, !isLocked);
    if (locationNameText) locationNameText->gameObject()->SetActive(!isLocked);
    SetDesaturated(icnBackerInlayExposer, isLocked);
    // The foreground also loses its colour where the player is now, while the inlay follows the
    // lock alone.
    SetDesaturated(icnForegroundExposer, isLocked || isCurrentPlayerLocation);
    const bool showQuest = quest.has_value() && !isLocked && !group->isExpedition;
    SetActive(questBubbleObject, showQuest);
    SetActive(questBubbleCheckmark, showQuest && quest->allConditionsMet);
    SetupNewLocationNotificationBadge(true);
}

UiShaderExposer* WorldMapUiEntry::ForegroundExposer() const { return icnForegroundExposer.Get(); }

UiShaderExposer* WorldMapUiEntry::BackerInlayExposer() const { return icnBackerInlayExposer.Get(); }

void WorldMapUiEntry::SetDesaturated(const engine::Handle<UiShaderExposer>& exposer, bool desaturated) {
    if (exposer) exposer->Desaturation = desaturated ? 1.0f : 0.0f;
}

// With true, progression 0 shows the badge and stores 1; a later call finds 1 and shows it again
// without storing. With false, 0 or 1 hides the badge and stores 2, after which both calls return
// at the first test. A locked location returns there too, so it isn't marked as seen before it
// opens.
void WorldMapUiEntry::SetupNewLocationNotificationBadge(bool enable) {
    DescProgression& progression = Game::DescProgression();
    if (isLocked || progression.GetValue(sceneGroupDescId) >= ProgressionCleared) return;
    if (unlockNotificationBadge) unlockNotificationBadge->gameObject()->SetActive(enable);
    if (enable && progression.GetValue(sceneGroupDescId) == ProgressionSeen) return;
    progression.SetDesc(sceneGroupDescId, enable ? ProgressionSeen : ProgressionCleared);
}

void WorldMapUiEntry::SetupNotificationBadge(ItemType itemType) {
    const std::optional<NotificationBadge::BadgeVisuals> visuals = BadgeFor(itemType);
    if (!visuals) {
        engine::Debug::LogError("Trying to activate an notification for unsupported itemType: " +
                                std::to_string(static_cast<int>(itemType)));
        return;
    }
    // activeBadges is both the number of slots in use and the index of the next free one.
    // Duplicates are looked for before the capacity check: with two slots holding crops and goods,
    // another CROP returns quietly here, while a MATERIAL reaches the error below.
    for (int i = 0; i < activeBadges && i < static_cast<int>(notificationBadges.size()); ++i) {
        if (notificationBadges[i] && notificationBadges[i]->GetBadgeVisuals() == *visuals) return;
    }
    if (activeBadges >= static_cast<int>(notificationBadges.size())) {
        engine::Debug::LogError(
            "Trying to activate an extra notificationBadge that is not in the current notificationBadges list");
        return;
    }
    NotificationBadge* badge = notificationBadges[activeBadges++].Get();
    if (badge == nullptr) return;
    badge->Initialize(*visuals);
    badge->gameObject()->SetActive(true);
}

// The count is reset along with the hiding, so the next SetupNotificationBadge starts at index 0
// and doesn't take a hidden badge for a duplicate.
void WorldMapUiEntry::ClearNotificationBadges() {
    for (auto& badge : notificationBadges) {
        if (badge) badge->gameObject()->SetActive(false);
    }
    activeBadges = 0;
}

}  // namespace tolvan
