/*
 * Ties the setting fields to two lists through which they can be reached without knowing their
 * types: plain pointers for loading, and names paired with a function that changes the setting
 * from text. The constructor fills both lists and then loads everything for player id 0;
 * LoadAllPlayerPrefs and ChangeSettingByName walk them afterwards.
 */
#include "core/GameSettings.h"

#include <any>
#include <utility>

#include "engine/app/Log.h"

namespace tolvan {

// Both lists keep the address of the field, so the collection must stay where it was built; the
// deleted copy operations stop those pointers from ending up in a second object. The lambda owns a
// copy of the name because named is moved away below.
template <typename T>
void GameSettings::Register(std::string name, GameSettingLocal<T>& setting) {
    allLocalSettings.push_back(&setting);
    NamedSetting named{std::move(name), &setting, {}};
    named.changeFromText = [&setting, settingName = named.name](std::string_view text, bool printLog) {
        const auto value = GameSettingLocal<T>::ParseText(text);
        if (!value) {
            engine::Debug::LogError("Change setting " + settingName + ": '" + std::string(text) +
                                    "' is not a value of this setting");
            return false;
        }
        // Logged before the change, while the setting still holds the old value.
        if (printLog) {
            engine::Debug::Log("Change setting " + settingName + " from " +
                               GameSettingLocal<T>::ValueToText(setting.CurrentSetting()) + " to " + std::string(text));
        }
        setting.ChangeSettingNonGeneric(std::any(*value), true, true);
        return true;
    };
    namedSettings.push_back(std::move(named));
}

GameSettings::GameSettings() {
    Register("AudioMusicEnabled", AudioMusicEnabled);
    Register("AudioFxEnabled", AudioFxEnabled);
    Register("GraphicsQuality", GraphicsQuality);
    Register("NotificationGeneralEnabled", NotificationGeneralEnabled);
    Register("NotificationCargoBoardReturnedEnabled", NotificationCargoBoardReturnedEnabled);
    Register("NotificationBuildingFinishedEnabled", NotificationBuildingFinishedEnabled);
    Register("NotificationEnergyRefilledEnabled", NotificationEnergyRefilledEnabled);
    Register("NotificationProductionReadyEnabled", NotificationProductionReadyEnabled);
    Register("NotificationCraftingReadyEnabled", NotificationCraftingReadyEnabled);
    Register("NotificationCropsReadyEnabled", NotificationCropsReadyEnabled);
    Register("UiBlurEnabled", UiBlurEnabled);
    Register("UiBlurColorEnabled", UiBlurColorEnabled);
    Register("GfxAALevel", GfxAALevel);
    Register("RainEnabled", RainEnabled);
    // Has to follow the registrations: a setting missing from the list would keep its default and,
    // having no player id, could not be saved.
    LoadAllPlayerPrefs(0);
}

void GameSettings::LoadAllPlayerPrefs(std::int64_t playerId) {
    // Each setting notifies its handlers before the next one loads, so a handler that reads a
    // setting further down the list still sees its earlier value.
    for (IGameSettingLocal* setting : allLocalSettings) {
        setting->LoadFromPlayerPref(playerId);
    }
}

std::vector<std::string> GameSettings::GetAllSettingNames() const {
    std::vector<std::string> names;
    names.reserve(namedSettings.size());
    for (const auto& named : namedSettings) {
        names.push_back(named.name);
    }
    return names;
}

void GameSettings::ChangeSettingByName(std::string_view settingName, std::string_view settingString, bool printLog) {
    for (const auto& named : namedSettings) {
        // Compares the registered names, not the storage keys: "GfxAALevel" matches,
        // "graphics.aa.level" does not.
        if (named.name == settingName) {
            named.changeFromText(settingString, printLog);
            return;
        }
    }
}

int TargetFrameRateFor(GraphicsQualities quality) {
    switch (quality) {
        case GraphicsQualities::Low: return 15;
        case GraphicsQualities::Medium: return 30;
        case GraphicsQualities::High: break;
    }
    // High and numbers outside the enumeration both end here.
    return 60;
}

}  // namespace tolvan
