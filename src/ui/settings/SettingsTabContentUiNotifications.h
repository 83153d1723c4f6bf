/*
 * Declares a tab that does its work in OnCreate and OnDestroy, not in Setup, so its settings are
 * connected as soon as it is created, without waiting for the window to open.
 */
#pragma once

// The notifications tab: one toggle per group of local notifications. Switching a group off
// cancels its scheduled notifications at once.

#include <vector>

#include "core/events/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"
#include "ui/settings/SettingsTabContentUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class SettingsTabContentUiNotifications : public SettingsTabContentUi {
public:
    // Text and toggle pairs, one per row of the table in the source file. Empty handles are
    // tolerated there.
    engine::Handle<TolvanText> notificationGeneralText;
    engine::Handle<engine::Toggle> notificationGeneralToggle;
    engine::Handle<TolvanText> notificationCargoBoardReturnedText;
    engine::Handle<engine::Toggle> notificationCargoBoardReturnedToggle;
    engine::Handle<TolvanText> notificationBuildingFinishedText;
    engine::Handle<engine::Toggle> notificationBuildingFinishedToggle;
    engine::Handle<TolvanText> notificationEnergyRefilledText;
    engine::Handle<engine::Toggle> notificationEnergyRefilledToggle;
    engine::Handle<TolvanText> notificationProductionReadyText;
    engine::Handle<engine::Toggle> notificationProductionReadyToggle;
    engine::Handle<TolvanText> notificationCraftingReadyText;
    engine::Handle<engine::Toggle> notificationCraftingReadyToggle;
    engine::Handle<TolvanText> notificationCropsReadyText;
    engine::Handle<engine::Toggle> notificationCropsReadyToggle;

    // Registers "Tolvan.SettingsTabContentUiNotifications" (once).
    static void RegisterType();

    // The base class demands an override; there is nothing left to do, since OnCreate has already
    // filled the tab.
    void Setup() override {}
    void OnDestroy() override;

protected:
    void OnCreate() override;

private:
    // The change handlers in table order, kept so that OnDestroy can pass the same delegates to
    // RemoveHandler.
    std::vector<Delegate<bool>> attached;
};

}  // namespace tolvan
