#pragma once

// One player's game on one connection: the player's state, the scene the player is in,
// and the visitor that walks the player's farm. Requests are taken from the connection by
// Pump() (or given to Handle()) and judged by the world's rule table; what the rules send
// goes to the connection, or to an outbox a test or a benchmark installs. A session is
// driven from one thread; nothing in it locks.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/IModule.h"
#include "testserver/game/GameConnection.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/SceneState.h"
#include "testserver/game/SeededRandom.h"

namespace tolvan::testserver {

class Enemies;
class QuestMinigame;
class Visitor;
class Weather;

class GameSession {
public:
    using Outbox = std::function<void(const protocol::IModule& module)>;

    // `connection` may be null when an outbox takes what the session sends.
    GameSession(GameWorld& world, std::shared_ptr<GameConnection> connection);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameWorld& World() { return world; }
    PlayerState& Player() { return player; }
    SceneState& Scene() { return scene; }
    SeededRandom& Random() { return random; }
    Visitor& TheVisitor() { return *visitor; }
    Enemies& TheEnemies() { return *enemies; }
    QuestMinigame& TheMinigame() { return *minigame; }
    GameConnection* Connection() const { return connection.get(); }
    std::int64_t Now() const { return world.Clock().Now(); }
    std::int32_t FarmerObjectId() const { return world.Scenario().Farmer().objId; }

    // Objects of the farm, the farmer included (at least 1).
    void SetFarmSize(int objects) { farmSize = objects < 1 ? 1 : objects; }
    int FarmSize() const { return farmSize; }
    // Loads this scene for that scene group instead of the scenario's.
    void MapSceneGroup(std::int32_t sceneGroupDescId, std::int32_t sceneDescId);
    // The scene loaded for a scene group, 0 when the server knows none.
    std::int32_t SceneForGroup(std::int32_t sceneGroupDescId) const;

    // The opening of a login: the login answer, the asset stage, the farm and the records.
    void Start();
    // A scene's load: the load answer, its objects (the scene belongs to `ownerId`) and
    // the end of its data.
    void LoadScene(std::int32_t sceneDescId, std::int64_t ownerId);

    // Judges every request the connection has queued, waiting up to `wait` for the first;
    // returns how many a rule took.
    int Pump(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // Judges one request; false when no rule takes its class (named once in the log).
    bool Handle(const protocol::IModule& request);
    // The visitor's script, on the server clock.
    void Update();
    // Sends the points the clock has restored since the last look, if any.
    void RestoreEnergy();
    // Runs `action` on the first Update at or after `delayMs` from now (a harvest's end).
    void Later(std::int64_t delayMs, std::function<void()> action);

    void Send(const protocol::IModule& module);
    void SetOutbox(Outbox outbox_) { outbox = std::move(outbox_); }
    void Log(const std::string& line) { world.Log().Line(line); }

    // The server asks the client to find a path for one of its actors; the answer is
    // judged against this request.
    void RequestPath(std::int32_t objId, const Point& destination);
    // The destination asked for an actor, taken away; false when none was asked.
    bool TakePathRequest(std::int32_t objId, Point& destination);
    bool HasPathRequest(std::int32_t objId) const { return pathRequests.count(objId) != 0; }

    // The requests received, by class name, in order.
    const std::vector<std::string>& Received() const { return received; }
    // How many modules of that class (exactly) the session sent.
    std::size_t SentCount(const std::string& className) const;

private:
    GameWorld& world;
    std::shared_ptr<GameConnection> connection;
    Outbox outbox;
    PlayerState player;
    SceneState scene;
    SeededRandom random;
    std::unique_ptr<Visitor> visitor;
    std::unique_ptr<Enemies> enemies;
    std::unique_ptr<QuestMinigame> minigame;
    std::unique_ptr<Weather> weather;
    int farmSize;
    std::map<std::int32_t, std::int32_t> sceneOverrides;
    std::map<std::int32_t, Point> pathRequests;
    std::multimap<std::int64_t, std::function<void()>> pending;
    std::vector<std::string> received;
    std::map<const protocol::ClassInfo*, std::size_t> sent;
};

}  // namespace tolvan::testserver
