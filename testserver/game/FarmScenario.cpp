/*
 * Turns a scenario JSON file into typed values for the player, farmer, scenes, visitor, drop and
 * weather. Load reads the file and passes it to Parse, which calls a reader for each larger part;
 * ForGroup and ForScene then look scenes up in the result. Required keys are read with at(), which
 * throws when the key is missing, and optional ones with value() and a default. Load catches what
 * Parse throws and puts the file's name in front. Keys the readers do not ask for are ignored, so
 * a misspelled optional key simply yields its default.
 */
#include "testserver/game/FarmScenario.h"

#include <fstream>
#include <stdexcept>

#include "testserver/game/Mailbox.h"

namespace tolvan::testserver {

namespace {

using nlohmann::json;

Point ReadPoint(const json& value) {
    // The size has to be checked before the indexing below, because reading past the end of a
    // const JSON array is undefined.
    if (!value.is_array() || value.size() != 3) throw std::runtime_error("a position is not [x, y, z]: " + value.dump());
    return Point{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

std::vector<Point> ReadPoints(const json& value) {
    std::vector<Point> points;
    for (const json& point : value) points.push_back(ReadPoint(point));
    return points;
}

// {"50001": 500} as desc id -> amount.
template <class Value>
std::map<std::int32_t, Value> ReadAmounts(const json& value) {
    // JSON keys are strings, so each id goes through std::stoi, which throws on a key that does
    // not start with a number and so ends the load.
    std::map<std::int32_t, Value> amounts;
    for (const auto& [key, amount] : value.items()) amounts[std::stoi(key)] = amount.template get<Value>();
    return amounts;
}

PlayerState ReadPlayer(const json& data) {
    PlayerState player;
    // A player cannot do without an id, so it is read with at(); the other plain fields here fall
    // back to defaults.
    player.PlayerId = data.at("id").get<std::int64_t>();
    player.Name = data.value("name", "Farmer");
    player.GeoCountry = data.value("geoCountry", "");
    player.Level = data.value("level", 1);
    player.ExperienceDescId = data.value("experienceDesc", 0);
    player.Experience = data.value("experience", 0);
    player.Wallet = ReadAmounts<std::int64_t>(data.value("wallet", json::object()));
    // An absent group is read as an empty object, so its fields take their defaults without a
    // separate check. Storage below works the same way.
    const json energy = data.value("energy", json::object());
    player.Energy.current = energy.value("current", 0);
    // Without a max the player starts full: a current of 30 alone gives 30 of 30.
    player.Energy.max = energy.value("max", player.Energy.current);
    player.Energy.freeRefills = energy.value("freeRefills", 0);
    player.Energy.lastRestore = energy.value("lastRestore", 0);
    player.Energy.restoreIntervalMs = energy.value("restoreSeconds", 0) * 1000;
    player.Energy.firstRestoreInMs = energy.value("firstRestoreInSeconds", -1) * 1000;
    // The default of -1 has become -1000 by now. Every negative value is folded back to -1, which
    // leaves a single marker to test for.
    if (player.Energy.firstRestoreInMs < 0) player.Energy.firstRestoreInMs = -1;
    const json storage = data.value("storage", json::object());
    player.StorageCapacity = storage.value("capacity", 0);
    player.Storage = ReadAmounts<std::int32_t>(storage.value("items", json::object()));
    for (const json& tool : data.value("tools", json::array())) player.Tools.insert(tool.get<std::int32_t>());
    player.CurrentTool = data.value("currentTool", 0);
    for (const json& pet : data.value("companions", json::array())) player.Companions.insert(pet.get<std::int32_t>());
    player.ActiveCompanion = data.value("activeCompanion", 0);
    for (const json& unlock : data.value("unlocks", json::array())) player.Unlocks.insert(unlock.get<std::int32_t>());
    for (const json& deco : data.value("decorations", json::array()))
        player.OwnedDecorations.insert(deco.get<std::int32_t>());
    // A quest must name its descId, while missing progress is read as an empty list. The quests
    // keep the order of the file.
    for (const json& quest : data.value("quests", json::array()))
        player.Quests.push_back(QuestState{quest.at("descId").get<std::int32_t>(),
                                           quest.value("conditionProgress", std::vector<std::int32_t>{})});
    player.TutorialQuests = data.value("tutorialQuests", std::vector<std::int32_t>{});
    player.CreationTutorialQuest = data.value("creationTutorialQuest", 0);
    player.StoredFarmBuffs = ReadAmounts<std::int32_t>(data.value("storedFarmBuffs", json::object()));
    player.Looks = Wardrobe::Read(data);
    player.Mails = Mailbox::Read(data.value("mails", json::array()));
    for (const json& gift : data.value("gifts", json::array())) {
        const Point at = gift.contains("position") ? ReadPoint(gift.at("position")) : Point{};
        // Ids are handed out in file order from the player's own counter, so gifts placed later
        // carry on the numbering. The final 0 marks the sending time as still open, and
        // FarmGifts::Start fills it in.
        player.GiftsWaiting.push_back(GiftState{player.NextGiftId++, gift.value("from", std::int64_t{0}), at.x, at.y, at.z, 0});
    }
    return player;
}

SceneBounds ReadBounds(const json& data) {
    // The conversion throws by itself when the value is not an array of numbers, so only the count
    // is left to check.
    const auto b = data.get<std::vector<float>>();
    if (b.size() != 4) throw std::runtime_error("scene bounds are not [minX, minZ, maxX, maxZ]");
    return SceneBounds{b[0], b[1], b[2], b[3]};
}

ScenarioMinigame ReadMinigame(const json& data) {
    ScenarioMinigame minigame;
    // Once a minigame is given, its descId, firstObjectId and field are required; only the areas
    // may be left out.
    minigame.descId = data.at("descId").get<std::int32_t>();
    minigame.firstObjectId = data.at("firstObjectId").get<std::int32_t>();
    minigame.field = ReadBounds(data.at("field"));
    for (const json& area : data.value("areas", json::array()))
        minigame.areas.push_back(ScenarioPlace{area.at("descId").get<std::int32_t>(), ReadPoint(area.at("position"))});
    return minigame;
}

ScenarioScene ReadScene(const json& data) {
    ScenarioScene scene;
    scene.sceneGroup = data.at("sceneGroup").get<std::int32_t>();
    scene.scene = data.at("scene").get<std::int32_t>();
    scene.kind = data.value("kind", "farm");
    // Without this key the scene keeps the bounds that ScenarioScene starts with.
    if (data.contains("bounds")) scene.bounds = ReadBounds(data.at("bounds"));
    // The grid as a whole is optional, but one that is given must name its descs; spacing and
    // radius have defaults.
    if (data.contains("grid")) {
        const json& grid = data.at("grid");
        scene.gridDescs = grid.at("descs").get<std::vector<std::int32_t>>();
        scene.gridSpacing = grid.value("spacing", 1.5f);
        scene.gridRadius = grid.value("radius", 0.5f);
    }
    scene.firstPlaceObjectId = data.value("firstPlaceObjectId", 0);
    for (const json& place : data.value("places", json::array()))
        scene.places.push_back(ScenarioPlace{place.at("descId").get<std::int32_t>(), ReadPoint(place.at("position")),
                                             place.value("yaw", 0.0f), place.value("radius", 0.5f)});
    scene.firstRoomObjectId = data.value("firstRoomObjectId", 0);
    for (const json& room : data.value("rooms", json::array()))
        scene.rooms.push_back(ScenarioRoom{room.at("descId").get<std::int32_t>(), ReadPoint(room.at("position")),
                                           room.value("background", 0), room.value("floor", 0),
                                           room.value("wall", 0), room.value("door", 0), room.value("name", "")});
    scene.firstBuildingObjectId = data.value("firstBuildingObjectId", 0);
    // The values are passed by position, so their order has to match the fields of
    // ScenarioBuilding; two swapped numbers of the same type would still compile. The same goes
    // for the other lists read here.
    for (const json& building : data.value("buildings", json::array()))
        scene.buildings.push_back(ScenarioBuilding{building.at("descId").get<std::int32_t>(),
                                                   building.value("kind", "building"), ReadPoint(building.at("position")),
                                                   building.value("yaw", 0.0f), building.value("variant", 1),
                                                   building.value("tier", 0), building.value("radius", 1.0f),
                                                   building.value("producingRecipe", 0),
                                                   building.value("producingSeconds", 0.0f),
                                                   building.value("building", 0), building.value("busySlots", 0)});
    scene.firstNpcObjectId = data.value("firstNpcObjectId", 0);
    for (const json& npc : data.value("npcs", json::array())) {
        // An NPC without a gift is read as one with an empty gift object, which makes both the
        // gift's descId and its amount 0.
        const json gift = npc.value("gift", json::object());
        scene.npcs.push_back(ScenarioNpc{npc.at("descId").get<std::int32_t>(), ReadPoint(npc.at("position")),
                                         npc.value("yaw", 0.0f), npc.value("owned", false),
                                         npc.value("firstGiftSeconds", 0.0f), npc.value("giftCooldownSeconds", 0.0f),
                                         gift.value("descId", 0), gift.value("amount", 0)});
    }
    scene.firstEnemyObjectId = data.value("firstEnemyObjectId", 0);
    for (const json& enemy : data.value("enemies", json::array()))
        scene.enemies.push_back(ScenarioEnemy{enemy.at("descId").get<std::int32_t>(), ReadPoint(enemy.at("position")),
                                              enemy.value("yaw", 0.0f)});
    // This can be judged only once the list has been read, because the id may be missing when
    // there are no enemies. The other lists accept a first id of 0.
    if (!scene.enemies.empty() && scene.firstEnemyObjectId == 0)
        throw std::runtime_error("a scene with enemies needs firstEnemyObjectId");
    if (data.contains("minigame")) scene.minigame = ReadMinigame(data.at("minigame"));
    return scene;
}

ScenarioVisitor ReadVisitor(const json& data) {
    ScenarioVisitor visitor;
    visitor.objId = data.at("objId").get<std::int32_t>();
    visitor.playerId = data.at("playerId").get<std::int64_t>();
    visitor.name = data.value("name", "");
    visitor.level = data.value("level", 1);
    visitor.firstWalk = ReadPoints(data.value("firstWalk", json::array()));
    visitor.waypoints = ReadPoints(data.value("waypoints", json::array()));
    visitor.waveEmote = data.value("waveEmote", 0);
    // A missing pair means 2 to 6 seconds. The size is tested first, so the two ends are compared
    // only when both exist; [3, 3] passes and [6, 2] is refused.
    const auto pause = data.value("pauseSeconds", std::vector<float>{2.0f, 6.0f});
    if (pause.size() != 2 || pause[0] > pause[1]) throw std::runtime_error("visitor pauseSeconds is not [min, max]");
    visitor.pauseMin = pause[0];
    visitor.pauseMax = pause[1];
    visitor.waveChance = data.value("waveChance", 0.0f);
    visitor.harvestChance = data.value("harvestChance", 0.0f);
    visitor.askClientForPaths = data.value("askClientForPaths", false);
    // Without this key the visitor keeps the appearance that ScenarioVisitor starts with.
    if (data.contains("appearance")) visitor.appearance = Wardrobe::ReadAppearance(data.at("appearance"));
    return visitor;
}

}  // namespace

FarmScenario FarmScenario::Parse(const json& data) {
    FarmScenario scenario;
    scenario.player = ReadPlayer(data.at("player"));
    scenario.sceneObjectId = data.value("sceneObjectId", 1000000);
    const json& farmer = data.at("farmer");
    // The default position is built as JSON so that a given and a missing one take the same path
    // through ReadPoint.
    scenario.farmer = ScenarioFarmer{farmer.value("objId", 1), farmer.at("descId").get<std::int32_t>(),
                                     ReadPoint(farmer.value("position", json::array({0, 0, 0}))),
                                     farmer.value("yaw", 0.0f), farmer.value("level", 1)};
    for (const json& scene : data.at("scenes")) scenario.scenes.push_back(ReadScene(scene));
    // An empty list satisfies at(), so it has to be refused separately.
    if (scenario.scenes.empty()) throw std::runtime_error("the scenario has no scene");
    if (data.contains("visitor")) scenario.visitor = ReadVisitor(data.at("visitor"));
    // The news stays raw JSON and is not checked here, so a malformed entry does not stop the
    // load.
    scenario.news = data.value("news", json::array());
    if (data.contains("drop")) {
        // The drop itself is optional, but once present it needs an object id, a descId and a
        // position; item and amount may be left out and become 0.
        const json& drop = data.at("drop");
        scenario.drop = ScenarioDrop{drop.at("objId").get<std::int32_t>(), drop.at("descId").get<std::int32_t>(),
                                     drop.value("item", 0), drop.value("amount", 0), ReadPoint(drop.at("position"))};
    }
    scenario.takenNames = data.value("takenNames", std::vector<std::string>{});
    for (const json& change : data.value("weather", json::array())) {
        const double seconds = change.at("afterSeconds").get<double>();
        if (seconds < 0) throw std::runtime_error("weather afterSeconds is below 0");
        // Fractions of a millisecond are cut off: 1.5 s becomes 1500 ms and 0.0019 s becomes 1 ms.
        // Entries keep the order of the file and are not sorted by time.
        scenario.weather.push_back({static_cast<std::int64_t>(seconds * 1000.0), change.at("rain").get<bool>()});
    }
    return scenario;
}

FarmScenario FarmScenario::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("scenario " + file.string() + " cannot be read");
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // turns into an error that names the file.
    const json data = json::parse(in, nullptr, false);
    if (data.is_discarded()) throw std::runtime_error("scenario " + file.string() + " is not JSON");
    // Parse does not know which file it reads. Whatever it throws, be it a missing key, a wrong
    // type or a bad id, leaves here as a runtime_error with the file's name in front.
    try {
        return Parse(data);
    } catch (const std::exception& e) {
        throw std::runtime_error("scenario " + file.string() + ": " + e.what());
    }
}

std::filesystem::path FarmScenario::DefaultFile() {
    // The root comes from a macro and is therefore fixed when the program is compiled.
    return std::filesystem::path(TOLVAN_SOURCE_DIR) / "testserver" / "content" / "new-player.json";
}

// Gives the first match in file order, or null when there is none. The pointer leads into the
// scenes vector, so it holds only while the scenario lives and its scenes are not changed.
const ScenarioScene* FarmScenario::ForGroup(std::int32_t sceneGroup) const {
    for (const ScenarioScene& scene : scenes)
        if (scene.sceneGroup == sceneGroup) return &scene;
    return nullptr;
}

// The same scan by the scene's own desc id, with the same limits on the pointer. Callers have to
// test for null, as FarmGifts::IsOnOwnFarm does, since an id need not be in the scenario.
const ScenarioScene* FarmScenario::ForScene(std::int32_t sceneDescId) const {
    for (const ScenarioScene& scene : scenes)
        if (scene.scene == sceneDescId) return &scene;
    return nullptr;
}

}  // namespace tolvan::testserver
