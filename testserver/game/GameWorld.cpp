#include "testserver/game/GameWorld.h"

#include "testserver/game/GameServer.h"

namespace tolvan::testserver {

GameWorld::GameWorld(GameWorldOptions options)
    : clock(options.ManualClockStart),
      scenario(FarmScenario::Load(options.ScenarioFile)),
      rules(RuleTable::Standard()),
      seed(options.Seed),
      firstLogin(options.FirstLogin) {
    for (const auto& folder : options.RecordFolders) records.AddFolder(folder);
}

void GameWorld::ServeTimeOn(GameServer& server) {
    server.SetTimeAnswer([this](std::int64_t) { return clock.Now(); });
}

}  // namespace tolvan::testserver
