#pragma once

// The player's experience and level. While the own farm reloads for a timed event the
// level-up window is held back until the next scene sync.

#include <cstdint>
#include <memory>

#include "core/Flag.h"
#include "economy/Experience.h"
#include "economy/ExperienceModification.h"
#include "protocol/PlayerExpGainedResponseModule.h"
#include "protocol/PlayerExpResponseModule.h"

namespace tolvan {

class PlayerExp {
public:
    PlayerExp();
    ~PlayerExp();
    PlayerExp(const PlayerExp&) = delete;
    PlayerExp& operator=(const PlayerExp&) = delete;

    // Takes the total experience of the server's record (its level field is not read),
    // sets the loaded flag and shows level and total on the level bar. An empty experience record is logged and changes
    // nothing.
    void UpdateData(const protocol::PlayerExpResponseModule& response);
    // Adds the gained amount to the total and shows the gain on the level bar; a new level
    // may unlock the world map and posts `PlayerLevelUp`.
    void OnExpGained(const protocol::PlayerExpGainedResponseModule& response);

    // Starts the player's curve anew at that total (what the server's record does); without
    // the curve in the design data the level stays 1.
    void SetTotal(int32_t total);

    // The level on the player's curve; 1 until the first total has arrived.
    int32_t Level() const;
    // The player's curve from the design database; null (logged there) when missing.
    static std::shared_ptr<const IExperienceDesc> ExpDesc();

    // The player's curve and its state; none before the first total.
    std::unique_ptr<::tolvan::Experience> ExpLogic;
    // The total as the server's messages add up, held at the int range; the curve holds its
    // own copy within its bounds. Reports send this one.
    int32_t Experience = 0;

    // Bounce and flight of the experience icons plus their bonus delay.
    static constexpr float LevelUpWindowStallSeconds = 3.3f;

    Flag IsLoaded;
    Flag isLevelUpUiAllowed;

private:
    void OnLoadingFarmForEvent();
    void OnSceneSynced();
};

}  // namespace tolvan
