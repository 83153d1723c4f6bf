/*
 * Builds what the sessions share and refuses options it cannot meet. The scenario and the records
 * are loaded first, because the start level and the visit scene are looked up in them; either
 * lookup failing throws out of the constructor, so no session starts on a half-built world.
 */
#include "testserver/game/GameWorld.h"

#include <stdexcept>
#include <string>

#include "testserver/game/ExperienceCurve.h"
#include "testserver/game/GameServer.h"
#include "testserver/game/MinigameHall.h"

namespace tolvan::testserver {

GameWorld::GameWorld(GameWorldOptions options)
    : clock(options.ManualClockStart),
      scenario(FarmScenario::Load(options.ScenarioFile)),
      rules(RuleTable::Standard()),
      minigames(std::make_unique<MinigameHall>()),
      seed(options.Seed),
      firstLogin(options.FirstLogin),
      developerAccount(options.DeveloperAccount) {
    for (const auto& folder : options.RecordFolders) records.AddFolder(folder);
    if (options.StartLevel) {
        const ExperienceCurve curve(records, scenario.NewPlayer().ExperienceDescId);
        const std::optional<std::int64_t> experience = curve.StartOf(*options.StartLevel);
        if (!experience)
            throw std::runtime_error("the player's experience curve has no level " +
                                     std::to_string(*options.StartLevel));
        startLevel = LevelStart{*options.StartLevel, *experience};
    }
    if (options.VisitSceneGroup != 0) {
        // Points into this world's own scenario, so it stays valid only while the world lives.
        visitScene = scenario.ForGroup(options.VisitSceneGroup);
        if (visitScene == nullptr)
            throw std::runtime_error("the scenario has no scene group " + std::to_string(options.VisitSceneGroup));
    }
}

// Defined here because the unique_ptr needs the complete MinigameHall to delete it.
GameWorld::~GameWorld() = default;

void GameWorld::ServeTimeOn(GameServer& server) {
    // The answer captures this world, which must therefore outlive the server's use of it.
    server.SetTimeAnswer([this](std::int64_t) { return clock.Now(); });
}

}  // namespace tolvan::testserver
