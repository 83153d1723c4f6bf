/*
 * Drives the notification toggles from one table, in which a row ties together a label, a toggle,
 * a stored setting, a tracking name and a manager method. OnCreate walks the table in four passes:
 * show the stored values, listen for taps, write the values back, and attach change handlers. A
 * tap then flips the setting, and the setting's handler passes the new value to the notifications
 * manager. OnDestroy detaches the handlers, pairing them with the rows by position.
 */
#include "ui/settings/SettingsTabContentUiNotifications.h"

#include <array>
#include <string_view>

#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/notifications/TolvanNotificationsManager.h"
#include "services/analytics/Tracking.h"

namespace tolvan {

namespace {

using Self = SettingsTabContentUiNotifications;

// One row of the table. The members are pointers to members, so a row names a field without
// belonging to an object; it is applied to a tab, the game settings or the manager when used.
struct Group {
    engine::Handle<TolvanText> Self::*text;
    engine::Handle<engine::Toggle> Self::*toggle;
    // Resolved against Game::Settings() at each use.
    GameSettingLocal<bool> GameSettings::*setting;
    std::string_view textKey;
    std::string_view optionName;
    // Called with the setting's new value whenever the change handler runs and a manager exists.
    void (TolvanNotificationsManager::*apply)(bool);
};

// In toggle order.
const std::array<Group, 7>& Groups() {
    // Static, so the rows keep their addresses for the rest of the program; the listeners and
    // handlers made in OnCreate hold references to them. A new group needs a row here, the array
    // size raised, and its text and toggle registered in RegisterType.
    static const std::array<Group, 7> groups{{
        {&Self::notificationGeneralText, &Self::notificationGeneralToggle, &GameSettings::NotificationGeneralEnabled,
         "popup.settings.notifications.general", "notificationGeneral",
         &TolvanNotificationsManager::SetNotificationGeneralEnabled},
        {&Self::notificationCargoBoardReturnedText, &Self::notificationCargoBoardReturnedToggle,
         &GameSettings::NotificationCargoBoardReturnedEnabled, "popup.settings.notifications.cargoboardreturned",
         "notificationCargoboardReturned", &TolvanNotificationsManager::SetNotificationCargoboardReturnedEnabled},
        {&Self::notificationBuildingFinishedText, &Self::notificationBuildingFinishedToggle,
         &GameSettings::NotificationBuildingFinishedEnabled, "popup.settings.notifications.buildingfinished",
         "notificationBuildingFinished", &TolvanNotificationsManager::SetNotificationBuildingFinishedEnabled},
        {&Self::notificationEnergyRefilledText, &Self::notificationEnergyRefilledToggle,
         &GameSettings::NotificationEnergyRefilledEnabled, "popup.settings.notifications.energyrefilled",
         "notificationEnergyRefilled", &TolvanNotificationsManager::SetNotificationEnergyRefilledEnabled},
        {&Self::notificationProductionReadyText, &Self::notificationProductionReadyToggle,
         &GameSettings::NotificationProductionReadyEnabled, "popup.settings.notifications.productionready",
         "notificationProductionReady", &TolvanNotificationsManager::SetNotificationProductionReadyEnabled},
        {&Self::notificationCraftingReadyText, &Self::notificationCraftingReadyToggle,
         &GameSettings::NotificationCraftingReadyEnabled, "popup.settings.notifications.craftingready",
         "notificationCraftingReady", &TolvanNotificationsManager::SetNotificationCraftingReadyEnabled},
        {&Self::notificationCropsReadyText, &Self::notificationCropsReadyToggle,
         &GameSettings::NotificationCropsReadyEnabled, "popup.settings.notifications.cropsready",
         "notificationCropsReady", &TolvanNotificationsManager::SetNotificationCropsReadyEnabled},
    }};
    return groups;
}

}  // namespace

// Registers the label and toggle of each table row by name, so the handles can be filled before
// the tab uses them.
void SettingsTabContentUiNotifications::RegisterType() {
    static const bool registered = [] {
        SettingsTabContentUi::RegisterType();
        TolvanText::RegisterType();
        auto& builder = engine::TypeRegistry::Register<Self>("Tolvan.SettingsTabContentUiNotifications")
                            .Base<SettingsTabContentUi>()
                            .Field("notificationGeneralText", &Self::notificationGeneralText)
                            .Field("notificationGeneralToggle", &Self::notificationGeneralToggle)
                            .Field("notificationCargoBoardReturnedText", &Self::notificationCargoBoardReturnedText)
                            .Field("notificationCargoBoardReturnedToggle", &Self::notificationCargoBoardReturnedToggle)
                            .Field("notificationBuildingFinishedText", &Self::notificationBuildingFinishedText)
                            .Field("notificationBuildingFinishedToggle", &Self::notificationBuildingFinishedToggle)
                            .Field("notificationEnergyRefilledText", &Self::notificationEnergyRefilledText)
                            .Field("notificationEnergyRefilledToggle", &Self::notificationEnergyRefilledToggle)
                            .Field("notificationProductionReadyText", &Self::notificationProductionReadyText)
                            .Field("notificationProductionReadyToggle", &Self::notificationProductionReadyToggle)
                            .Field("notificationCraftingReadyText", &Self::notificationCraftingReadyText)
                            .Field("notificationCraftingReadyToggle", &Self::notificationCraftingReadyToggle)
                            .Field("notificationCropsReadyText", &Self::notificationCropsReadyText)
                            .Field("notificationCropsReadyToggle", &Self::notificationCropsReadyToggle);
        (void)builder;
        return true;
    }();
    (void)registered;
}

void SettingsTabContentUiNotifications::OnCreate() {
    SettingsTabContentUi::OnCreate();
    GameSettings& settings = Game::Settings();
    // First pass: show labels and stored values. Notification is suppressed so that displaying a
    // value is not taken for a tap.
    for (const Group& group : Groups()) {
        if (TolvanText* text = (this->*group.text).Get()) text->SetLocalizedText(group.textKey);
        if (engine::Toggle* toggle = (this->*group.toggle).Get())
            toggle->SetIsOnWithoutNotify((settings.*group.setting).CurrentSetting());
    }
    for (const Group& group : Groups()) {
        engine::Toggle* toggle = (this->*group.toggle).Get();
        if (toggle == nullptr) continue;
        // Capturing by reference is sound here because group refers to a row of the static table,
        // not to a loop copy. The event's value is unused, as the listener flips the setting
        // instead.
        toggle->onValueChanged.AddListener([&group](bool) {
            // For example, with the general group stored as true, a tap makes this false, and
            // "notificationGeneral" is tracked with false.
            const bool now = (Game::Settings().*group.setting).ToggleSetting(true, true);
            Tracking::TrackOptionChange(std::string(group.optionName), now);
        });
    }
    for (const Group& group : Groups()) {
        // Third pass: writes back what the toggle shows, which the first pass read from the same
        // setting. This tab's change handlers are attached only afterwards, so they do not see
        // these writes.
        if (engine::Toggle* toggle = (this->*group.toggle).Get())
            (settings.*group.setting).ChangeSetting(toggle->isOn(), true, true);
    }
    for (const Group& group : Groups()) {
        // The manager is looked up at each change, not captured; while there is none, the setting
        // still changes but nothing is passed on.
        Delegate<bool> handler([&group](bool enabled) {
            if (TolvanNotificationsManager* manager = Game::NativeNotifications().Get())
                (manager->*group.apply)(enabled);
        });
        (settings.*group.setting).AddChangeHandler(handler);
        // Added for every row, even one without a toggle, so attached[i] always belongs to row i.
        // Skipping a row here would make OnDestroy remove handlers from the wrong settings.
        attached.push_back(handler);
    }
}

void SettingsTabContentUiNotifications::OnDestroy() {
    const auto& groups = Groups();
    // If OnCreate never ran, the list is empty and the loop does nothing. The second bound keeps
    // the index inside the table.
    for (std::size_t i = 0; i < attached.size() && i < groups.size(); ++i)
        (Game::Settings().*groups[i].setting).RemoveHandler(attached[i]);
    // Emptied so that a second call would not remove the same handlers again.
    attached.clear();
    SettingsTabContentUi::OnDestroy();
}

}  // namespace tolvan
