#pragma once

// The new player's world as data (testserver/content/new-player.json, or the file given
// with --scenario): the player's starting records, the farm and the house with their
// objects, places and rooms, the visitor's script and the drop beside the farmer. Read
// once at start-up; a file that does not fit is an error naming what is wrong.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/CharacterPartSelectionModule.h"
#include "testserver/game/ActorWalk.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/SceneState.h"
#include "testserver/game/Weather.h"

namespace tolvan::testserver {

struct ScenarioPlace {
    std::int32_t descId = 0;
    Point position;
    float yaw = 0.0f;
    float radius = 0.5f;
};

// A building of the farm: its spawn kind ("decoration", "ui", "upgradable", "building")
// decides the spawn message, as the real server's record kinds do.
struct ScenarioBuilding {
    std::int32_t descId = 0;
    std::string kind;
    Point position;
    float yaw = 0.0f;
    std::int32_t variant = 1;
    std::int32_t tier = 0;
    float radius = 1.0f;
    // A production building that is already producing this recipe for this long when the
    // farm is loaded; 0 for an idle one.
    std::int32_t producingRecipe = 0;
    float producingSeconds = 0.0f;
    // A construction site ("site"): the building it becomes.
    std::int32_t siteBuilding = 0;
    // A crafting building whose first slots start their cooldown when the farm is first
    // loaded (an animal house whose animals were fed just before the player came).
    std::int32_t busySlots = 0;
};

// An NPC of the scene: owned ones (the player's workers) give a gift on a cooldown.
struct ScenarioNpc {
    std::int32_t descId = 0;
    Point position;
    float yaw = 0.0f;
    bool owned = false;
    // Seconds after the farm's first load until the first gift is due.
    float firstGiftSeconds = 0.0f;
    float giftCooldownSeconds = 0.0f;
    std::int32_t giftDescId = 0;
    std::int32_t giftAmount = 0;
};

// An enemy of a zone, where it is spawned; its record gives its distances and speeds.
struct ScenarioEnemy {
    std::int32_t descId = 0;
    Point position;
    float yaw = 0.0f;
};

// A zone's quest minigame: its record (which actors in which area, for which quest), the
// field its actors may run in, and where its areas lie.
struct ScenarioMinigame {
    std::int32_t descId = 0;  // 0: the scene has none
    std::int32_t firstObjectId = 0;
    SceneBounds field;
    std::vector<ScenarioPlace> areas;
};

struct ScenarioRoom {
    std::int32_t descId = 0;
    Point position;
    std::int32_t background = 0, floor = 0, wall = 0, door = 0;
    std::string name;
};

struct ScenarioScene {
    std::int32_t sceneGroup = 0;
    std::int32_t scene = 0;
    std::string kind;  // "farm", "house", "zone"
    SceneBounds bounds;
    // The farm's filler objects: a square grid around the farmer, as many as the farm size.
    std::vector<std::int32_t> gridDescs;
    float gridSpacing = 1.5f;
    float gridRadius = 0.5f;
    std::int32_t firstPlaceObjectId = 0;
    std::vector<ScenarioPlace> places;
    std::int32_t firstRoomObjectId = 0;
    std::vector<ScenarioRoom> rooms;
    std::int32_t firstBuildingObjectId = 0;
    std::vector<ScenarioBuilding> buildings;
    std::int32_t firstNpcObjectId = 0;
    std::vector<ScenarioNpc> npcs;
    std::int32_t firstEnemyObjectId = 0;
    std::vector<ScenarioEnemy> enemies;
    ScenarioMinigame minigame;
};

struct ScenarioVisitor {
    std::int32_t objId = 0;
    std::int64_t playerId = 0;
    std::string name;
    std::int32_t level = 1;
    std::vector<Point> firstWalk;
    std::vector<Point> waypoints;
    std::int32_t waveEmote = 0;
    float pauseMin = 2.0f, pauseMax = 6.0f;
    float waveChance = 0.0f;
    float harvestChance = 0.0f;
    // Whether the server asks the client to find the visitor's paths (and walks its own
    // straight path when no usable answer comes in time).
    bool askClientForPaths = false;
    protocol::CharacterPartSelectionModule appearance;
};

struct ScenarioDrop {
    std::int32_t objId = 0, descId = 0, item = 0, amount = 0;
    Point position;
};

struct ScenarioFarmer {
    std::int32_t objId = 1;
    std::int32_t descId = 0;
    Point position;
    float yaw = 0.0f;
    std::int32_t level = 1;
};

class FarmScenario {
public:
    // Throws std::runtime_error naming the file and the field that is wrong.
    static FarmScenario Load(const std::filesystem::path& file);
    static FarmScenario Parse(const nlohmann::json& data);
    // testserver/content/new-player.json of this source tree.
    static std::filesystem::path DefaultFile();

    PlayerState NewPlayer() const { return player; }
    const ScenarioFarmer& Farmer() const { return farmer; }
    std::int32_t SceneObjectId() const { return sceneObjectId; }
    const ScenarioVisitor& Visitor() const { return visitor; }
    // What's new, as the scenario writes it (testserver/game/NewsFeed.h reads it).
    const nlohmann::json& News() const { return news; }
    const ScenarioDrop& Drop() const { return drop; }
    // The rain switches of a session, by seconds since its start.
    const std::vector<WeatherChange>& WeatherChanges() const { return weather; }
    const std::vector<ScenarioScene>& Scenes() const { return scenes; }
    // Names other players already carry (compared without case).
    const std::vector<std::string>& TakenNames() const { return takenNames; }
    // nullptr when the scenario has no such scene.
    const ScenarioScene* ForGroup(std::int32_t sceneGroup) const;
    const ScenarioScene* ForScene(std::int32_t sceneDescId) const;

private:
    PlayerState player;
    ScenarioFarmer farmer;
    std::int32_t sceneObjectId = 0;
    std::vector<ScenarioScene> scenes;
    ScenarioVisitor visitor;
    nlohmann::json news = nlohmann::json::array();
    ScenarioDrop drop;
    std::vector<WeatherChange> weather;
    std::vector<std::string> takenNames;
};

}  // namespace tolvan::testserver
