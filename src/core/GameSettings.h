#pragma once

// The player's stored settings, one GameSettingLocal each, all loaded from the preference
// store when the collection is built (with player id 0, so every key reads
// "tolvan.playerId0.<key>").

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSettingLocal.h"
#include "core/GraphicsQualities.h"
#include "core/IGameSettingLocal.h"

namespace tolvan {

class GameSettings {
public:
    GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    void LoadAllPlayerPrefs(std::int64_t playerId);

    // The setting fields by name, in declaration order (AudioMusicEnabled ... RainEnabled).
    std::vector<std::string> GetAllSettingNames() const;

    // Sets the named setting from its text form ("True"/"false", decimal, member name),
    // saved and applied. An unknown name does nothing; a text that is not of the setting's
    // type is logged and changes nothing.
    void ChangeSettingByName(std::string_view settingName, std::string_view settingString, bool printLog);

    // Every setting in declaration order.
    const std::vector<IGameSettingLocal*>& AllLocalSettings() const { return allLocalSettings; }

private:
    struct NamedSetting {
        std::string name;
        IGameSettingLocal* setting;
        // Parses the text as the setting's type and applies it; false when it does not parse.
        std::function<bool(std::string_view text, bool printLog)> changeFromText;
    };

    template <typename T>
    void Register(std::string name, GameSettingLocal<T>& setting);

    std::vector<IGameSettingLocal*> allLocalSettings;
    std::vector<NamedSetting> namedSettings;

public:
    GameSettingLocal<bool> AudioMusicEnabled{"audio.music.enabled", true};
    GameSettingLocal<bool> AudioFxEnabled{"audio.fx.enabled", true};
    GameSettingLocal<GraphicsQualities> GraphicsQuality{"graphics.high.graphics.quality", GraphicsQualities::High};
    GameSettingLocal<bool> NotificationGeneralEnabled{"notifications.general.enabled", true};
    GameSettingLocal<bool> NotificationCargoBoardReturnedEnabled{"notifications.cargoboardreturned.enabled", true};
    GameSettingLocal<bool> NotificationBuildingFinishedEnabled{"notifications.buildingfinished.enabled", true};
    GameSettingLocal<bool> NotificationEnergyRefilledEnabled{"notifications.energyrefilled.enabled", true};
    GameSettingLocal<bool> NotificationProductionReadyEnabled{"notifications.productionready.enabled", true};
    GameSettingLocal<bool> NotificationCraftingReadyEnabled{"notifications.craftingready.enabled", true};
    GameSettingLocal<bool> NotificationCropsReadyEnabled{"notifications.cropsready.enabled", true};
    GameSettingLocal<bool> UiBlurEnabled{"ui.blur.enabled", false};
    GameSettingLocal<bool> UiBlurColorEnabled{"ui.blur.color.enabled", true};
    GameSettingLocal<int> GfxAALevel{"graphics.aa.level", 0};
    GameSettingLocal<bool> RainEnabled{"graphics.rain.enabled", true};
};

// Target frame rate of a graphics level: 15, 30 or 60.
int TargetFrameRateFor(GraphicsQualities quality);

}  // namespace tolvan
