#pragma once

// What every session of one game server shares: the server clock, the seed, the design
// records, the scenario data, the rule table, the log, the store's ledger and the zones'
// quest minigames. Sessions read it from their own thread; only the clock, the log and the
// ledger are written to while sessions run, and the minigames by sessions driven from one
// thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "testserver/game/DesignRecords.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ServerClock.h"
#include "testserver/game/ServerLog.h"
#include "testserver/game/StoreLedger.h"

namespace tolvan::testserver {

class GameServer;
class MinigameHall;

struct GameWorldOptions {
    std::filesystem::path ScenarioFile = FarmScenario::DefaultFile();
    std::vector<std::filesystem::path> RecordFolders = DesignRecords::DefaultFolders();
    // One seed, one session: the visitor's choices follow from it.
    std::uint64_t Seed = 1;
    // A manual server clock standing here; the system clock when unset.
    std::optional<std::int64_t> ManualClockStart;
    // The player logs in for the first time: no name and no looks until it creates its character.
    bool FirstLogin = false;
    // A scene group of the scenario the player is taken to as soon as it holds the assets
    // (the zones' records come with the later download); 0: the player stays on its farm.
    std::int32_t VisitSceneGroup = 0;
    // The player starts at this level of its experience curve instead of the scenario's,
    // with the least experience that level takes.
    std::optional<int> StartLevel;
    // The player's account is a developer's, so the server carries out its cheats.
    bool DeveloperAccount = false;
};

// Where a player starts on its experience curve.
struct LevelStart {
    int Level = 1;
    std::int64_t Experience = 0;
};

class GameWorld {
public:
    // Reads the scenario and the records; throws std::runtime_error when they do not fit, or
    // when the player's experience curve has no such start level.
    explicit GameWorld(GameWorldOptions options = {});
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    ServerClock& Clock() { return clock; }
    const ServerClock& Clock() const { return clock; }
    const DesignRecords& Records() const { return records; }
    DesignRecords& Records() { return records; }
    const FarmScenario& Scenario() const { return scenario; }
    const RuleTable& Rules() const { return rules; }
    RuleTable& Rules() { return rules; }
    ServerLog& Log() { return log; }
    const ServerLog& Log() const { return log; }
    StoreLedger& Ledger() { return ledger; }
    // The zones' quest minigames, each shared by the sessions in its zone.
    MinigameHall& Minigames() { return *minigames; }
    std::uint64_t Seed() const { return seed; }
    bool FirstLogin() const { return firstLogin; }
    bool DeveloperAccount() const { return developerAccount; }
    // The start level the options asked for; the scenario's own when none.
    const std::optional<LevelStart>& StartLevel() const { return startLevel; }
    // The scene of the visit scene group, or nullptr.
    const ScenarioScene* VisitScene() const { return visitScene; }

    // Makes the server's own time answers read this world's clock.
    void ServeTimeOn(GameServer& server);
    // 0, 1, 2, ... for each new session, which seeds its own generator from it.
    int NextSessionNumber() { return sessions++; }

private:
    ServerClock clock;
    DesignRecords records;
    FarmScenario scenario;
    RuleTable rules;
    ServerLog log;
    StoreLedger ledger;
    std::unique_ptr<MinigameHall> minigames;
    std::uint64_t seed;
    bool firstLogin = false;
    bool developerAccount = false;
    std::optional<LevelStart> startLevel;
    const ScenarioScene* visitScene = nullptr;
    std::atomic<int> sessions{0};
};

}  // namespace tolvan::testserver
