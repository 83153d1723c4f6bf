#include "testserver/game/GameSession.h"

#include <algorithm>
#include <string>

#include "protocol/EnergyUpdateResponseModule.h"
#include "protocol/PathRequestResponseModule.h"
#include "testserver/game/Enemies.h"
#include "testserver/game/QuestMinigame.h"
#include "testserver/game/EnergyRecord.h"
#include "testserver/game/FarmGifts.h"
#include "testserver/game/SceneLoader.h"
#include "testserver/game/Friends.h"
#include "testserver/game/TimedEvents.h"
#include "testserver/game/Visitor.h"
#include "testserver/game/Weather.h"

namespace tolvan::testserver {

namespace {
constexpr int kDefaultFarmSize = 240;
}

GameSession::GameSession(GameWorld& world_, std::shared_ptr<GameConnection> connection_)
    : world(world_),
      connection(std::move(connection_)),
      player(world.Scenario().NewPlayer()),
      // Each session its own stream, the same one for the same seed and login order.
      random(world.Seed() * 1000003u + static_cast<std::uint64_t>(world.NextSessionNumber())),
      visitor(std::make_unique<Visitor>(*this)),
      enemies(std::make_unique<Enemies>(*this)),
      minigame(std::make_unique<QuestMinigame>(*this)),
      weather(std::make_unique<Weather>(*this, world.Scenario().WeatherChanges(), world.Clock().Now())),
      farmSize(kDefaultFarmSize) {
    if (const auto& start = world.StartLevel()) {
        player.Level = start->Level;
        player.Experience = start->Experience;
    }
    player.IsDeveloper = world.DeveloperAccount();
    if (world.FirstLogin()) {
        player.CharacterCreated = false;
        player.FreeNameChange = true;
        player.Name.clear();
        player.Looks.appearance = protocol::CharacterPartSelectionModule();
        // The farm it first comes to lets it shape the chosen character; nothing else of the
        // tutorial is scripted.
        player.TutorialQuests.clear();
        if (player.CreationTutorialQuest != 0) player.TutorialQuests.push_back(player.CreationTutorialQuest);
    }
    // The energy record, where there is one, sets the maximum and the restore clock.
    if (const EnergyRecord energy(world.Records()); energy.IsKnown()) {
        player.Energy.max = energy.MaxFor(player.Level);
        player.Energy.restoreIntervalMs = energy.RestoreIntervalMs();
    }
    // A scenario without a restore time starts the restore clock at the login, or as far
    // back as brings the first point back when the scenario says.
    if (player.Energy.lastRestore <= 0) {
        const std::int64_t interval = player.Energy.restoreIntervalMs;
        const std::int64_t firstIn = player.Energy.firstRestoreInMs;
        player.Energy.lastRestore = Now() - (firstIn >= 0 && firstIn < interval ? interval - firstIn : 0);
    }
}

GameSession::~GameSession() = default;

void GameSession::MapSceneGroup(std::int32_t sceneGroupDescId, std::int32_t sceneDescId) {
    sceneOverrides[sceneGroupDescId] = sceneDescId;
}

std::int32_t GameSession::SceneForGroup(std::int32_t sceneGroupDescId) const {
    if (const auto it = sceneOverrides.find(sceneGroupDescId); it != sceneOverrides.end()) return it->second;
    if (const ScenarioScene* data = world.Scenario().ForGroup(sceneGroupDescId)) return data->scene;
    // A scene group of the design records that the scenario does not fill: an empty scene.
    if (const nlohmann::json* group = world.Records().Find(sceneGroupDescId);
        group != nullptr && world.Records().TypeOf(sceneGroupDescId) == "Tolvan.SceneGroupDesc")
        return group->value("sceneDescId", 0);
    return 0;
}

void GameSession::Start() {
    FarmGifts::Start(*this);
    SceneLoader(*this).SendOpening();
    TimedEvents::Schedule(*this);
    Friends::Schedule(*this);
}

void GameSession::LoadScene(std::int32_t sceneDescId, std::int64_t ownerId) {
    SceneLoader(*this).SendScene(sceneDescId, ownerId);
    visitor->OnSceneLoaded(ownerId);
}

int GameSession::Pump(std::chrono::milliseconds wait) {
    if (!connection) return 0;
    int handled = 0;
    for (auto module = connection->WaitForModule(wait); module;
         module = connection->WaitForModule(std::chrono::milliseconds(0)))
        handled += Handle(*module) ? 1 : 0;
    return handled;
}

bool GameSession::Handle(const protocol::IModule& request) {
    const protocol::ClassInfo& info = request.getClassInfo();
    received.emplace_back(info.name);
    const RuleTable::Rule* rule = world.Rules().Find(info);
    if (rule == nullptr) {
        world.Log().Once(std::string("no rule:") + info.name, std::string("no rule for ") + info.name);
        return false;
    }
    (*rule)(*this, request);
    return true;
}

void GameSession::Update() {
    visitor->Update();
    enemies->Update();
    minigame->Update();
    weather->Update();
    RestoreEnergy();
    // Taken one at a time: an action may schedule another.
    while (!pending.empty() && pending.begin()->first <= Now()) {
        std::function<void()> action = std::move(pending.begin()->second);
        pending.erase(pending.begin());
        action();
    }
}

void GameSession::Later(std::int64_t delayMs, std::function<void()> action) {
    pending.emplace(Now() + std::max<std::int64_t>(delayMs, 0), std::move(action));
}

// The server's clock gives the energy back, and says so as the real server does.
void GameSession::RestoreEnergy() {
    // The energy of a player without a character has not been sent yet.
    if (!player.CharacterCreated || player.RestoreEnergy(Now()) <= 0) return;
    Send(protocol::EnergyUpdateResponseModule(protocol::EnergyUpdateResponseModule::Reason::AUTOREGENERATION,
                                              player.Energy.current));
    Log("energy restored to " + std::to_string(player.Energy.current) + " of " + std::to_string(player.Energy.max));
}

void GameSession::Send(const protocol::IModule& module) {
    ++sent[&module.getClassInfo()];
    if (outbox) {
        outbox(module);
    } else if (connection) {
        connection->Send(module);
    }
}

void GameSession::RequestPath(std::int32_t objId, const Point& destination) {
    pathRequests[objId] = destination;
    Send(protocol::PathRequestResponseModule(objId, protocol::Vector3fModule(destination.x, destination.y, destination.z)));
}

bool GameSession::TakePathRequest(std::int32_t objId, Point& destination) {
    const auto it = pathRequests.find(objId);
    if (it == pathRequests.end()) return false;
    destination = it->second;
    pathRequests.erase(it);
    return true;
}

std::size_t GameSession::SentCount(const std::string& className) const {
    for (const auto& [info, count] : sent)
        if (className == info->name) return count;
    return 0;
}

}  // namespace tolvan::testserver
