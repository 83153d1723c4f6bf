/*
 * Sends the client what it needs to show a scene and registers the same objects in the session's
 * scene state. SendOpening answers the login and goes on to SendHome, which frames the scene's
 * contents and the player's records between a load message and a sync-completed message; SendScene
 * does the same for another scene without the records. SendContents resets the scene state first
 * and then picks the senders by the scene's kind. Object ids are counted up from fixed starts in
 * the scenario's order, and player state such as cleared objects, upgrades and sites is keyed by
 * them, so that order must stay stable.
 */
#include "testserver/game/SceneLoader.h"
#include "testserver/game/ShopOffers.h"

#include <algorithm>
#include <optional>

#include "protocol/AllModules.h"
#include "testserver/game/Companions.h"
#include "testserver/game/CoopHarvest.h"
#include "testserver/game/ComboKitchen.h"
#include "testserver/game/CraftingCooldowns.h"
#include "testserver/game/Friends.h"
#include "testserver/game/Enemies.h"
#include "testserver/game/QuestMinigame.h"
#include "testserver/game/FarmBuffStock.h"
#include "testserver/game/FarmPlots.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/FarmGifts.h"
#include "testserver/game/Gifting.h"
#include "testserver/game/HarvestRecord.h"
#include "testserver/game/Mailbox.h"
#include "testserver/game/NewsFeed.h"
#include "testserver/game/Npcs.h"
#include "testserver/game/CargoPier.h"
#include "testserver/game/OrderBoards.h"
#include "testserver/game/Referrals.h"
#include "testserver/game/QuestBook.h"
#include "testserver/game/ProductionQueues.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

namespace {

protocol::Vector3fModule V3(float x, float y, float z) { return protocol::Vector3fModule(x, y, z); }

// The centre of a placed building's footprint (tiles of 0.7, the client's lattice).
Point PlacedCentre(const nlohmann::json* record, const PlacedBuilding& placed) {
    // A building without a record or without a matching variant counts as one tile by one.
    float w = 1.0f;
    float h = 1.0f;
    if (record != nullptr)
        for (const nlohmann::json& entry : record->value("variants", nlohmann::json::array()))
            if (entry.value("variant", 0) == placed.variant && entry.contains("size")) {
                w = entry["size"][0].get<float>();
                h = entry["size"][1].get<float>();
            }
    // Tile coordinates name the footprint's corner, so half the size is added to reach the centre:
    // tileX 10 with a width of 2 gives (10 + 1) * 0.7 + 0.01 = 7.71.
    return {(static_cast<float>(placed.tileX) + w * 0.5f) * 0.7f + 0.01f, 0.0f,
            (static_cast<float>(placed.tileZ) + h * 0.5f) * 0.7f + 0.01f};
}

// The common part of a plain spawn: the yaw goes into the y component of the rotation, and the
// scale is 1.
protocol::SpawnableObjectSpawnModule Spawnable(std::int32_t objId, std::int32_t descId, const Point& at, float yaw) {
    return protocol::SpawnableObjectSpawnModule(objId, descId, V3(0.0f, yaw, 0.0f), ToWire(at), V3(1.0f, 1.0f, 1.0f));
}

}  // namespace

void SceneLoader::SendOpening() {
    const PlayerState& player = session.Player();
    protocol::LoginResponseModule login;
    login.entityId = player.PlayerId;
    login.state = protocol::LoginState::Success;
    login.geoCountry = player.GeoCountry;
    session.Send(login);

    protocol::AssetStageModule stage;
    stage.stage = protocol::AssetStageModule::AssetStage::ALL;
    session.Send(stage);

    // Without a character no scene follows: the name-change state and the character selection go
    // out, and the method ends before SendHome.
    if (!player.CharacterCreated) {
        session.Send(protocol::SetFreeNameChangeResponseModule(player.FreeNameChange));
        session.Send(protocol::InitialCharacterSelectionResponseModule());
        session.Log("a new player: character creation first");
        return;
    }
    SendHome();
}

void SceneLoader::SendHome() {
    const PlayerState& player = session.Player();
    // The scenario's first scene is the home, so the scenario must have at least one.
    const ScenarioScene& home = session.World().Scenario().Scenes().front();
    session.Send(protocol::LoadSceneResponseModule(home.scene));
    // The home is loaded with the player as owner, which makes the senders below treat it as the
    // own farm.
    SendContents(home.scene, player.PlayerId);
    SendRecords();
    session.Send(protocol::SceneSyncCompletedResponseModule());
}

void SceneLoader::SendScene(std::int32_t sceneDescId, std::int64_t ownerId) {
    // The load message goes ahead of the spawns and the sync message after the last of them, so
    // the client gets each object between the two.
    session.Send(protocol::LoadSceneResponseModule(sceneDescId));
    SendContents(sceneDescId, ownerId);
    session.Send(protocol::SceneSyncCompletedResponseModule());
}

void SceneLoader::SendContents(std::int32_t sceneDescId, std::int64_t ownerId) {
    // May be null for a scene the scenario does not describe; such a scene gets empty bounds, an
    // adventure spawn and the farmer, and nothing else.
    const ScenarioScene* data = session.World().Scenario().ForScene(sceneDescId);
    // Must come before the senders, since each of them adds its objects to this state and a later
    // reset would drop them.
    session.Scene().Reset(sceneDescId, data != nullptr ? data->bounds : SceneBounds{});
    // Enemies and minigame are cleared for every scene, not just for zones, so that going from a
    // zone to a farm or house also ends them for this session.
    session.TheEnemies().Clear();
    session.TheMinigame().Clear();
    SendSceneObject(data, sceneDescId, ownerId);
    // A house has places and rooms but no grid, buildings or characters.
    if (data != nullptr && data->kind == "house") {
        SendFarmer();
        SendPlaces(*data);
        SendRooms(*data);
        return;
    }
    if (data != nullptr && data->kind == "zone") {
        SendFarmer();
        // Enemies and the minigame start only after the scene and the farmer have been sent.
        session.TheEnemies().Spawn(*data);
        session.TheMinigame().Spawn(*data);
        return;
    }
    SendFarmer();
    if (data != nullptr) {
        SendGrid(*data);
        SendPlaces(*data);
        SendBuildings(*data, ownerId);
        // The last argument says whether this is the player's own farm; on another player's it is
        // false.
        Npcs::SendNpcs(session, *data, ownerId == session.Player().PlayerId);
        Companions::SendFarmCompanion(session, ownerId == session.Player().PlayerId);
        if (FarmGifts::IsOnOwnFarm(session)) FarmGifts::SpawnWaiting(session);
    }
}

void SceneLoader::SendSceneObject(const ScenarioScene* data, std::int32_t sceneDescId, std::int64_t ownerId) {
    const std::int32_t objId = session.World().Scenario().SceneObjectId();
    // The scene itself is an object with an id of its own. A scene unknown to the scenario is
    // registered with owner 0.
    session.Scene().Add(SceneObject{objId, sceneDescId, "scene", data != nullptr ? ownerId : 0, ActorWalk(), 0.0f});
    // Farms and houses belong to a player; any other scene is an adventure of nobody's.
    if (data != nullptr && data->kind != "zone") {
        protocol::FarmSpawnModule scene;
        scene.objId = objId;
        scene.descId = sceneDescId;
        scene.scale = V3(1.0f, 1.0f, 1.0f);
        scene.ownerId = ownerId;
        session.Send(scene);
        return;
    }
    protocol::AdventureSpawnModule scene;
    scene.objId = objId;
    scene.descId = sceneDescId;
    scene.scale = V3(1.0f, 1.0f, 1.0f);
    session.Send(scene);
}

void SceneLoader::SendFarmer() {
    const ScenarioFarmer& farmer = session.World().Scenario().Farmer();
    const PlayerState& player = session.Player();
    protocol::FarmerSpawnModule spawn;
    spawn.objId = farmer.objId;
    spawn.descId = farmer.descId;
    spawn.position = ToWire(farmer.position);
    spawn.rotation = V3(0.0f, farmer.yaw, 0.0f);
    spawn.scale = V3(1.0f, 1.0f, 1.0f);
    spawn.name = player.Name;
    spawn.playerLevel = farmer.level;
    spawn.playerId = player.PlayerId;
    spawn.activeToolDescId = player.CurrentTool;
    spawn.partSelection = player.Looks.appearance;
    session.Send(spawn);
    // Registered under the scenario's fixed id in every scene; SendGrid numbers its objects from
    // the id after it.
    session.Scene().Add(SceneObject{farmer.objId, farmer.descId, "farmer", player.PlayerId, ActorWalk(farmer.position), 0.4f});
}

void SceneLoader::SendGrid(const ScenarioScene& data) {
    if (data.gridDescs.empty()) return;
    // A square grid around the farmer, row by row; the centre cell stays the farmer's.
    const int others = session.FarmSize() - 1;
    // The smallest square that holds the others and the farmer: a FarmSize of 10 gives 9 others
    // and a side of 4, since 3 * 3 is less than 10. A FarmSize of 1 leaves no others, and the loop
    // does not run.
    int side = 1;
    while (side * side < others + 1) ++side;
    // An object's id depends on its index alone. With a farmer id of 100, index 4 is 105 whether
    // or not earlier cells were skipped, so the ids in ClearedObjects still name the same objects
    // at the next load.
    const std::int32_t first = session.World().Scenario().Farmer().objId + 1;
    for (int i = 0; i < others; ++i) {
        const int cell = i + 1;
        const Point at{data.gridSpacing * static_cast<float>(cell % side - side / 2), 0.0f,
                       data.gridSpacing * static_cast<float>(cell / side - side / 2)};
        if (session.Player().ClearedObjects.count(first + i) != 0) continue;
        // Nothing grows where a building stands: a plot or site buried under filler could
        // not be reached by a tap.
        const bool underBuilding = std::any_of(data.buildings.begin(), data.buildings.end(), [&](const auto& building) {
            // Compares squares, which saves the root. With radii 1.5 and 0.5 the reach is 2, and
            // an object exactly 2 away is kept, because touching does not count as overlapping.
            const float dx = building.position.x - at.x;
            const float dz = building.position.z - at.z;
            const float reach = building.radius + data.gridRadius;
            return dx * dx + dz * dz < reach * reach;
        });
        if (underBuilding) continue;
        // The kinds repeat by index, not by how many were sent: with 3 kinds, index 4 takes the
        // second one even if cells before it were skipped. Clearing an object therefore never
        // changes what its neighbours are.
        const std::int32_t descId = data.gridDescs[static_cast<std::size_t>(i) % data.gridDescs.size()];
        SceneObject& added = session.Scene().Add(
            SceneObject{first + i, descId, "object", session.Player().PlayerId, ActorWalk(at), data.gridRadius});
        // Turns the objects differently but repeatably: index 10 gives 370 % 360 = 10 degrees at
        // each load, with no need to store it.
        SendObject(added, static_cast<float>((i * 37) % 360));
    }
}

void SceneLoader::SendObject(const SceneObject& object, float yaw) {
    // The walk is evaluated for the present moment, so an object that is moving spawns where it is
    // now.
    const Point at = object.walk.PositionAt(session.Now());
    const protocol::SpawnableObjectSpawnModule base = Spawnable(object.objId, object.descId, at, yaw);
    const HarvestRecord harvest(session.World().Records(), object.descId);
    // An object that cannot be harvested has no uses or energy to report, so the base spawn is
    // enough.
    if (!harvest.IsHarvestable()) {
        session.Send(base);
        return;
    }
    // Harvestables carry their state: uses left and the energy the current use still needs.
    const auto fill = [&](protocol::HarvestableObjectSpawnModule& spawn) {
        // The harvestable spawn types share these fields; filling them in one place keeps the
        // variants below alike.
        spawn.objId = base.objId;
        spawn.descId = base.descId;
        spawn.rotation = base.rotation;
        spawn.position = base.position;
        spawn.scale = base.scale;
        spawn.remainingInteractions = harvest.UsesOf(object);
        spawn.energyCost = harvest.EnergyOf(object);
    };
    // Tested before fishing, so an object that is both goes out as a co-op one, with the players
    // already taking part and their slots.
    if (CoopHarvest::RequiredPlayers(session, object) > 0) {
        protocol::CoopHarvestableObjectSpawnModule spawn;
        fill(spawn);
        for (const auto& [player, slot] : object.participants)
            spawn.participants.emplace_back(player, static_cast<std::int8_t>(slot));
        session.Send(spawn);
        return;
    }
    if (harvest.IsFishable()) {
        protocol::FishableObjectSpawnModule spawn;
        fill(spawn);
        session.Send(spawn);
        return;
    }
    protocol::HarvestableObjectSpawnModule spawn;
    fill(spawn);
    session.Send(spawn);
}

void SceneLoader::SendPlaces(const ScenarioScene& data) {
    std::int32_t objId = data.firstPlaceObjectId;
    for (const ScenarioPlace& place : data.places) {
        // An expansion once unlocked is land of the farm: it never comes back.
        if (session.Player().Unlocks.count(place.descId) != 0) {
            // The id is used up even for a place that is not sent. With a first id of 200 and the
            // second of three places unlocked, the third is still 202.
            ++objId;
            continue;
        }
        const SceneObject& added = session.Scene().Add(SceneObject{objId, place.descId, "place", session.Player().PlayerId,
                                                                   ActorWalk(place.position), place.radius});
        // Goes through SendObject, so a place that can be harvested carries its uses and energy
        // like a grid object.
        SendObject(added, place.yaw);
        ++objId;
    }
}

void SceneLoader::SendBuildings(const ScenarioScene& data, std::int64_t ownerId) {
    // Ids follow the position in the building list. Upgrades, sites and crafting slots are looked
    // up by them, so inserting or reordering buildings in the scenario would tie a player's stored
    // state to a different building.
    std::int32_t objId = data.firstBuildingObjectId;
    for (const ScenarioBuilding& building : data.buildings) {
        const auto rotation = V3(0.0f, building.yaw, 0.0f);
        const auto scale = V3(1.0f, 1.0f, 1.0f);
        const auto at = ToWire(building.position);
        if (building.kind == "decoration") {
            session.Send(protocol::DecorationBuildingSpawnModule(objId, building.descId, rotation, at, scale,
                                                                 building.variant, ownerId));
        } else if (building.kind == "ui") {
            session.Send(protocol::UiBuildingSpawnModule(objId, building.descId, rotation, at, scale, building.variant,
                                                         ownerId));
        } else if (building.kind == "upgradable") {
            const auto& upgrades = session.Player().BuildingUpgrades;
            const auto upgraded = upgrades.find(objId);
            // The player's own upgrade wins; a building never upgraded starts at the scenario's
            // tier with nothing paid.
            const BuildingUpgrade state =
                upgraded != upgrades.end() ? upgraded->second : BuildingUpgrade{building.tier, {}};
            session.Send(protocol::UpgradableBuildingSpawnModule(objId, building.descId, rotation, at, scale,
                                                                 building.variant, ownerId, state.tier, state.paid));
        } else if (building.kind == "plot") {
            FarmPlots::SpawnPlot(session, SceneObject{objId, building.descId, building.kind, ownerId,
                                                      ActorWalk(building.position), building.radius},
                                 rotation, at, building.variant);
        } else if (building.kind == "site") {
            FarmPlots::SpawnSite(session, SceneObject{objId, building.descId, building.kind, ownerId,
                                                      ActorWalk(building.position), building.radius},
                                 building.siteBuilding, rotation, at);
            // A finished site stands as its building.
            if (session.Player().Sites[objId].finished) {
                // The building is registered under its own offset id in place of the site. The
                // continue skips the common Add below, which would register the site as well, so
                // the id has to be advanced here.
                session.Scene().Add(SceneObject{objId + FarmPlots::FinishedBuildingIdOffset, building.siteBuilding,
                                                "decoration", ownerId, ActorWalk(building.position), building.radius});
                ++objId;
                continue;
            }
        } else if ((building.kind == "production" && building.producingRecipe <= 0) || building.kind == "crafting") {
            // A production building with a scenario recipe is left to the next branch; the others
            // and the crafting buildings show slots kept per player.
            const SceneObject workshop{objId, building.descId, building.kind, ownerId, ActorWalk(building.position),
                                       building.radius};
            // Has to come before SendWorkshop, which reads the slots for the spawn: cooldowns
            // started later would be missing from it. Another player's building is left alone,
            // since its slots are not kept here.
            if (building.busySlots > 0 && ownerId == session.Player().PlayerId) StartBusySlots(workshop, building.busySlots);
            SendWorkshop(workshop, rotation, at, building.variant);
        } else if (building.kind == "production") {
            // Producing from the farm's load for the scenario's seconds, then idle.
            std::vector<protocol::ProductionSlotModule> slots;
            if (building.producingRecipe > 0)
                slots.emplace_back(building.producingRecipe, session.Now(),
                                   static_cast<std::int32_t>(building.producingSeconds * 1000.0f));
            // The running recipe lives only in this message and not in the player's state, so each
            // load starts it again. A producingSeconds of 2.5 is sent as 2500 ms.
            session.Send(protocol::ProductionBuildingSpawnModule(objId, building.descId, rotation, at, scale,
                                                                 building.variant, ownerId, slots));
        } else {
            session.Send(protocol::BuildingSpawnModule(objId, building.descId, rotation, at, scale, building.variant,
                                                       ownerId));
        }
        // Makes the building known to the scene state under the id the client was just sent; every
        // kind ends up here except a finished site.
        session.Scene().Add(SceneObject{objId, building.descId, building.kind, ownerId, ActorWalk(building.position),
                                        building.radius});
        ++objId;
    }
    // What the player placed on the own farm stands there again when the farm is loaded.
    if (ownerId != session.Player().PlayerId) return;
    // These buildings keep the id stored with the player instead of taking one from the running
    // count. They are sent without rotation and registered with one radius for all sizes.
    for (const auto& [placedId, placed] : session.Player().Buildings) {
        const Point at = PlacedCentre(session.World().Records().Find(placed.descId), placed);
        session.Send(protocol::DecorationBuildingSpawnModule(placedId, placed.descId, V3(0.0f, 0.0f, 0.0f), ToWire(at),
                                                             V3(1.0f, 1.0f, 1.0f), placed.variant, ownerId));
        session.Scene().Add(SceneObject{placedId, placed.descId, "decoration", ownerId, ActorWalk(at), 0.8f});
    }
}

// The scenario's busy slots start their cooldown once, at the farm's first load; a later load
// finds the player's own cooldowns.
void SceneLoader::StartBusySlots(const SceneObject& building, std::int32_t busySlots) {
    // An entry for this building means its slots are already the player's, so cooldowns that have
    // run out since are not started again.
    if (session.Player().Crafting.count(building.objId) != 0) return;
    CraftingSlots& slots = CraftingCooldowns::Of(session, building);
    // Never more than the building has: 5 busy slots on a building with 3 start 3. The caller
    // passes only counts above 0; a negative one would become huge in the cast and mark them all.
    const std::size_t busy = std::min(slots.cooldownStarts.size(), static_cast<std::size_t>(busySlots));
    for (std::size_t index = 0; index < busy; ++index) slots.cooldownStarts[index] = session.Now();
}

// A production or crafting building with its slots; another player's shows its record's
// starting slots, since the server runs only this player's.
void SceneLoader::SendWorkshop(const SceneObject& building, const protocol::Vector3fModule& rotation,
                               const protocol::Vector3fModule& at, std::int32_t variant) {
    const bool own = building.ownerId == session.Player().PlayerId;
    const auto scale = V3(1.0f, 1.0f, 1.0f);
    if (building.kind == "production") {
        // The slots are copied here, so building the message cannot change the player's queue.
        const auto slots = own ? ProductionQueues::Of(session, building) : ProductionQueues::Starting(session, building);
        session.Send(protocol::ProductionBuildingSpawnModule(building.objId, building.descId, rotation, at, scale, variant,
                                                             building.ownerId, ProductionQueues::Wire(slots)));
        return;
    }
    // The same choice for crafting: the player's cooldowns on the own building, the starting slots
    // on another's.
    const auto slots = own ? CraftingCooldowns::Of(session, building) : CraftingCooldowns::Starting(session, building);
    session.Send(protocol::CraftingBuildingSpawnModule(building.objId, building.descId, rotation, at, scale, variant,
                                                       building.ownerId, CraftingCooldowns::Wire(slots)));
}

void SceneLoader::SendRooms(const ScenarioScene& data) {
    std::int32_t objId = data.firstRoomObjectId;
    for (const ScenarioRoom& room : data.rooms) {
        // The player's decorations once chosen, else the scenario's.
        const auto decor = session.Player().Rooms.try_emplace(
            room.descId, RoomDecor{room.background, room.floor, room.wall, room.door, room.name}).first;
        // try_emplace keeps decorations the player already has and otherwise stores the
        // scenario's. From the first load on, the player's entry is what counts. It is keyed by
        // the room's descId, not by the object id.
        session.Send(SceneLoader::RoomState(objId, room.descId, room.position, decor->second));
        session.Scene().Add(SceneObject{objId, room.descId, "room", session.Player().PlayerId, ActorWalk(room.position), 0.0f});
        ++objId;
    }
}

protocol::ToolListReponseModule SceneLoader::ToolList(GameSession& session) {
    protocol::ToolListReponseModule list;
    for (const std::int32_t descId : session.Player().Tools) {
        const nlohmann::json* record = session.World().Records().Find(descId);
        // A tool without a design record is left out of the list, as its type could not be read.
        if (record == nullptr) continue;
        list.tools.emplace_back(descId, static_cast<protocol::ToolEntryReponseModule::Type>(record->value("toolType", 0)));
    }
    return list;
}

protocol::RoomSpawnModule SceneLoader::RoomState(std::int32_t objId, std::int32_t roomDescId, const Point& at,
                                                 const RoomDecor& decor) {
    return protocol::RoomSpawnModule(objId, roomDescId, V3(0.0f, 0.0f, 0.0f), ToWire(at), V3(1.0f, 1.0f, 1.0f),
                                     decor.background, decor.floor, decor.wall, decor.door, decor.name);
}

protocol::UnlockInventoryResponseModule SceneLoader::UnlockInventory(const PlayerState& player) {
    // A copy, so the player's own set stays as it is. The set also merges duplicates: unlocks 5
    // and 7 with decorations 7 and 9 give three entries, 5, 7 and 9, each with the amount 1.
    std::set<std::int32_t> owned = player.Unlocks;
    owned.insert(player.OwnedDecorations.begin(), player.OwnedDecorations.end());
    protocol::UnlockInventoryResponseModule inventory;
    for (const std::int32_t descId : owned) inventory.entries.emplace_back(descId, 1);
    return inventory;
}

void SceneLoader::SendRecords() {
    // Sends the player's state after the home scene's contents. The Ensure calls further down
    // create what may not exist yet, so each must stay ahead of the sends that belong to it.
    const PlayerState& player = session.Player();
    protocol::CurrencyListResponseModule wallet;
    for (const auto& [descId, amount] : player.Wallet)
        wallet.currencies.emplace_back(descId, static_cast<std::int32_t>(amount));
    session.Send(wallet);

    protocol::PlayerExpResponseModule experience;
    experience.level = player.Level;
    experience.expModule->descId = player.ExperienceDescId;
    experience.expModule->amount = static_cast<std::int32_t>(player.Experience);
    session.Send(experience);

    // The energy is worked out for the present moment, not read as a stored number.
    session.Send(protocol::EnergyInitResponseModule(player.EnergyAt(session.Now()), player.Energy.freeRefills,
                                                    player.Energy.lastRestore));

    protocol::StorageResponseModule storage;
    storage.capacity = player.StorageCapacity;
    for (const auto& [descId, amount] : player.Storage) storage.items.emplace_back(descId, amount);
    session.Send(storage);

    session.Send(SceneLoader::ToolList(session));
    session.Send(SceneLoader::UnlockInventory(player));
    session.Send(FarmBuffStock::State(session));
    session.Send(ComboKitchen::List(session));

    protocol::QuestListResponseModule quests;
    for (const QuestState& quest : player.Quests) quests.quests.emplace_back(quest.descId, quest.conditionProgress);
    session.Send(quests);

    protocol::TutorialQuestListResponseModule tutorials;
    // Tutorial quests go out with their ids alone; the progress list is left empty.
    for (const std::int32_t descId : player.TutorialQuests) tutorials.quests.emplace_back(descId, std::vector<std::int32_t>{});
    session.Send(tutorials);
    // Once after the login, then whenever it changes: a player who shaped its character is done.
    if (std::optional<bool>& reported = session.Player().ReportedTutorialCompleted;
        reported != player.HasCompletedTutorial()) {
        // An empty optional is unequal to both true and false, so the first pass always reports,
        // even when the answer is false. Storing the value keeps later loads silent until it
        // changes.
        reported = player.HasCompletedTutorial();
        session.Send(protocol::IsTutorialCompletedResponseModule(*reported));
    }
    Mailbox::Send(session);
    NewsFeed::Send(session);
    Gifting::SendState(session);
    ShopOffers::SendAvailableProducts(session);
    ShopOffers::SendLimitedShops(session);
    ShopOffers::SendSlotShops(session);

    protocol::UnlockInventoryResponseModule unlocks;
    for (const std::int32_t descId : player.Unlocks) unlocks.entries.emplace_back(descId, 1);
    session.Send(unlocks);
    Companions::SendList(session);
    // Sets the boards up before the list is sent, so that the first load already has them to show.
    OrderBoards::Ensure(session);
    OrderBoards::SendList(session);
    CargoPier::Ensure(session);
    // Settles returns before the board goes out, so the board is built from the state after them.
    CargoPier::SettleReturns(session);
    CargoPier::SendBoard(session);
    Referrals::SendState(session);
    Friends::SendList(session);
    // Deals the chapter and the daily quests on the first load; without it the two sends below
    // would show an empty journal and no daily quests.
    QuestBook::Ensure(session);
    QuestBook::SendJournal(session);
    QuestBook::SendDailyQuests(session);
}

}  // namespace tolvan::testserver
