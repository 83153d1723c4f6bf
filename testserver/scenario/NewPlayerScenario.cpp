#include "testserver/scenario/NewPlayerScenario.h"

#include <chrono>
#include <iterator>
#include <string>
#include <utility>

#include "protocol/AllModules.h"
#include "protocol/Catalogue.h"

namespace tolvan::testserver {

NewPlayerScenario::NewPlayerScenario(std::shared_ptr<GameConnection> connection_) : connection(std::move(connection_)) {
    sceneForGroup[kFarmSceneGroup] = kFarmScene;
    sceneForGroup[kHouseSceneGroup] = kHouseScene;
}

void NewPlayerScenario::MapSceneGroup(std::int32_t sceneGroupDescId, std::int32_t sceneDescId) {
    sceneForGroup[sceneGroupDescId] = sceneDescId;
}

void NewPlayerScenario::Start() {
    protocol::LoginResponseModule login;
    login.entityId = kPlayerId;
    login.state = protocol::LoginState::Success;
    login.geoCountry = "DE";
    connection->Send(login);

    protocol::AssetStageModule stage;
    stage.stage = protocol::AssetStageModule::AssetStage::ALL;
    connection->Send(stage);

    protocol::LoadSceneResponseModule load;
    load.sceneDescId = kFarmScene;
    connection->Send(load);
    SendSceneObject(kFarmScene);
    SendFarm();
    SendFarmPlaces();

    protocol::CurrencyListResponseModule wallet;
    wallet.currencies.emplace_back(50001, 500);
    wallet.currencies.emplace_back(50002, 25);
    connection->Send(wallet);

    protocol::PlayerExpResponseModule experience;
    experience.level = 2;
    experience.expModule->descId = 90001;
    experience.expModule->amount = 140;
    connection->Send(experience);

    protocol::EnergyInitResponseModule energy;
    energy.currentEnergy = 18;
    energy.freeEnergyRefills = 1;
    energy.lastEnergyRestore = 0;
    connection->Send(energy);

    protocol::StorageResponseModule storage;
    storage.capacity = 50;
    storage.items.emplace_back(30001, 3);
    connection->Send(storage);

    protocol::QuestListResponseModule quests;
    quests.quests.resize(1);
    quests.quests[0].descId = 70001;
    quests.quests[0].conditionProgress = {0};
    connection->Send(quests);

    protocol::TutorialQuestListResponseModule tutorials;
    tutorials.quests.resize(1);
    tutorials.quests[0].descId = 71001;
    connection->Send(tutorials);

    connection->Send(protocol::SceneSyncCompletedResponseModule());
}

void NewPlayerScenario::SendLoad(std::int32_t sceneDescId) {
    protocol::LoadSceneResponseModule load;
    load.sceneDescId = sceneDescId;
    connection->Send(load);
    SendSceneObject(sceneDescId);
    if (sceneDescId == kFarmScene) {
        SendFarm();
        SendFarmPlaces();
    }
    if (sceneDescId == kHouseScene) SendHouse();
    connection->Send(protocol::SceneSyncCompletedResponseModule());
}

namespace {

protocol::Vector3fModule V3(float x, float y, float z) { return protocol::Vector3fModule(x, y, z); }

// A farmer of the farmer record, standing at `position` and facing `yaw` degrees.
protocol::FarmerSpawnModule Farmer(std::int32_t objId, std::int64_t playerId, std::string name, std::int32_t level,
                                   protocol::Vector3fModule position, float yaw) {
    protocol::FarmerSpawnModule farmer;
    farmer.objId = objId;
    farmer.descId = NewPlayerScenario::kFarmerDesc;
    farmer.position = std::move(position);
    farmer.rotation = V3(0.0f, yaw, 0.0f);
    farmer.scale = V3(1.0f, 1.0f, 1.0f);
    farmer.name = std::move(name);
    farmer.playerLevel = level;
    farmer.playerId = playerId;
    return farmer;
}

}  // namespace

void NewPlayerScenario::SendSceneObject(std::int32_t sceneDescId) {
    if (sceneDescId == kFarmScene || sceneDescId == kHouseScene) {
        protocol::FarmSpawnModule scene;
        scene.objId = kSceneObjectId;
        scene.descId = sceneDescId;
        scene.scale = V3(1.0f, 1.0f, 1.0f);
        scene.ownerId = kPlayerId;
        connection->Send(scene);
        return;
    }
    protocol::AdventureSpawnModule scene;
    scene.objId = kSceneObjectId;
    scene.descId = sceneDescId;
    scene.scale = V3(1.0f, 1.0f, 1.0f);
    connection->Send(scene);
}

void NewPlayerScenario::SendFarm() {
    farmObjects.clear();
    connection->Send(Farmer(kFarmerObjectId, kPlayerId, "Farmer", 1, V3(0.0f, 0.0f, 0.0f), 180.0f));
    farmObjects.push_back(kFarmerObjectId);
    // A square grid around the farmer, 1.5 units apart, row by row.
    const int others = farmSize - 1;
    int side = 1;
    while (side * side < others + 1) ++side;
    for (int i = 0; i < others; ++i) {
        const int cell = i + 1;  // the centre cell stays the farmer's
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = kFarmerObjectId + 1 + i;
        spawn.descId = kFarmObjectDescs[i % std::size(kFarmObjectDescs)];
        spawn.position = V3(1.5f * static_cast<float>(cell % side - side / 2), 0.0f,
                            1.5f * static_cast<float>(cell / side - side / 2));
        spawn.rotation = V3(0.0f, static_cast<float>((i * 37) % 360), 0.0f);
        spawn.scale = V3(1.0f, 1.0f, 1.0f);
        connection->Send(spawn);
        farmObjects.push_back(spawn.objId);
    }
}

namespace {

protocol::SpawnableObjectSpawnModule Place(std::int32_t objId, std::int32_t descId, float x, float z) {
    protocol::SpawnableObjectSpawnModule spawn;
    spawn.objId = objId;
    spawn.descId = descId;
    spawn.position = V3(x, 0.0f, z);
    spawn.rotation = V3(0.0f, 0.0f, 0.0f);
    spawn.scale = V3(1.0f, 1.0f, 1.0f);
    return spawn;
}

// The world position of a farm grid tile (0.7 units a tile, 0.01 off the grid lines).
float Tile(int tile) { return static_cast<float>(tile) * 0.7f + 0.01f; }

}  // namespace

void NewPlayerScenario::SendFarmPlaces() {
    std::int32_t objId = kFirstPlaceObjectId;
    connection->Send(Place(objId++, kHouseDoorDesc, kDoorX, kDoorZ));
    connection->Send(Place(objId++, kQuestAreaDesc, 4.5f, -4.5f));
    connection->Send(Place(objId++, kTravelPostDesc, -6.0f, 6.0f));
    connection->Send(Place(objId++, kMapExitDesc, 30.0f, 30.0f));
    // Two 8 x 8 fields, the second right after the first along x: their shared side stays open.
    connection->Send(Place(objId++, kFieldDescs[0], Tile(-40), Tile(20)));
    connection->Send(Place(objId++, kFieldDescs[1], Tile(-32), Tile(20)));
    connection->Send(Place(objId++, kExpansionDescs[0], 12.0f, -14.0f));
    connection->Send(Place(objId++, kExpansionDescs[1], 18.0f, -14.0f));
}

void NewPlayerScenario::SendHouse() {
    connection->Send(Farmer(kFarmerObjectId, kPlayerId, "Farmer", 1, V3(0.0f, 0.0f, 0.0f), 180.0f));
    connection->Send(Place(kFirstPlaceObjectId, kHouseExitDoorDesc, kDoorX, kDoorZ));
    SendHouseRooms();
}

void NewPlayerScenario::SendHouseRooms() {
    // Wall, floor, background and door decorations of the content's room records.
    constexpr std::int32_t kCreamWall = 440001, kSageWall = 440002, kOakFloor = 440003, kSlateFloor = 440004;
    constexpr std::int32_t kHearth = 440005, kBed = 440006, kPlankDoor = 440007;
    const auto room = [](std::int32_t objId, std::int32_t descId, float z, std::int32_t background, std::int32_t floor,
                         std::int32_t wall, std::string name) {
        return protocol::RoomSpawnModule(objId, descId, V3(0.0f, 0.0f, 0.0f), V3(0.0f, 0.0f, z), V3(1.0f, 1.0f, 1.0f),
                                         background, floor, wall, kPlankDoor, std::move(name));
    };
    connection->Send(room(kFirstRoomObjectId, kLivingRoomDesc, 0.0f, kHearth, kOakFloor, kCreamWall, ""));
    connection->Send(room(kFirstRoomObjectId + 1, kBedroomDesc, 12.0f, kBed, kSlateFloor, kSageWall, "Loft"));
}

void NewPlayerScenario::SendFarmUpdates() {
    for (std::size_t i = 1; i < farmObjects.size(); ++i) {
        const std::int32_t objId = farmObjects[i];
        if (i % 5 == 0) {
            connection->Send(protocol::TeleportResponseModule(
                objId, V3(0.5f * static_cast<float>(i % 40) - 10.0f, 0.0f, 0.5f * static_cast<float>(i / 40) - 10.0f)));
        }
        if (i % 7 == 0) connection->Send(protocol::ObjectInteractionUpdateResponseModule(objId, 5, 2));
    }
    connection->Send(protocol::PlayerLevelUpdatedResponseModule(kFarmerObjectId, 2));
}

std::vector<protocol::Vector3fModule> NewPlayerScenario::VisitorPath() {
    return {V3(6.0f, 0.0f, -3.0f), V3(6.0f, 0.0f, 3.0f), V3(2.0f, 0.0f, 3.0f)};
}

void NewPlayerScenario::SendVisitorWalk() {
    const std::vector<protocol::Vector3fModule> path = VisitorPath();
    connection->Send(Farmer(kVisitorObjectId, kVisitorPlayerId, "Neighbour", 3, path.front(), 0.0f));
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The farmer record's walk speed; a speed at or below the mean of walk and run is a walk.
    constexpr float kWalkSpeed = 3.0f;
    connection->Send(
        protocol::RunPathActivityModule(kVisitorObjectId, now, kWalkSpeed, 3333, protocol::PathModule(path)));
}

void NewPlayerScenario::SendHarvestDrop() {
    protocol::ResDropSpawnModule drop;
    drop.objId = kDropObjectId;
    drop.descId = kDropDesc;
    drop.position = V3(0.75f, 0.0f, -0.75f);
    drop.rotation = V3(0.0f, 0.0f, 0.0f);
    drop.scale = V3(1.0f, 1.0f, 1.0f);
    drop.wrappedItemDescId = kDropItem;
    drop.itemAmount = kDropAmount;
    connection->Send(drop);
}

void NewPlayerScenario::SendVisitorEmote() {
    protocol::EmoteResponseModule wave;
    wave.objId = kVisitorObjectId;
    wave.emoteDescId = kWaveEmoteDesc;
    connection->Send(wave);
}

void NewPlayerScenario::SendRewardLevelUpAndAnnouncement() {
    protocol::RewardListResponseModule reward;
    reward.effectDataDescId = -1;
    reward.sourceObjectId = -1;
    reward.slotIndex = -1;
    protocol::RewardModule coins;
    coins.descId = 50001;
    coins.amount = kRewardCoins;
    reward.data.push_back(coins);
    connection->Send(reward);
    protocol::CurrencyUpdateResponseModule wallet;
    wallet.currency->descId = 50001;
    wallet.currency->amount = 500 + kRewardCoins;
    connection->Send(wallet);

    protocol::PlayerExpGainedResponseModule experience;
    experience.amount = kLevelUpExperience;
    connection->Send(experience);

    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    protocol::ShowAnnouncementResponseModule announcement;
    announcement.text = kAnnouncementText;
    announcement.timeout = now + 10 * 60 * 1000;
    connection->Send(announcement);
}

int NewPlayerScenario::RemoveFarmObjects(int count) {
    int removed = 0;
    while (removed < count && farmObjects.size() > 1) {
        connection->Send(
            protocol::ObjectRemoveModule(farmObjects.back(), protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
        farmObjects.pop_back();
        ++removed;
    }
    return removed;
}

int NewPlayerScenario::Pump() {
    int answered = 0;
    while (std::unique_ptr<protocol::IModule> module = connection->WaitForModule(std::chrono::milliseconds(0))) {
        received.emplace_back(module->getClassName());
        if (auto* request = protocol::moduleCast<protocol::LoadSceneRequestModule>(module.get())) {
            auto scene = sceneForGroup.find(request->sceneGroupId);
            SendLoad(scene != sceneForGroup.end() ? scene->second : kFarmScene);
            ++answered;
        } else if (auto* join = protocol::moduleCast<protocol::JoinPlayerRequestModule>(module.get())) {
            SendLoad(join->sceneDescId);
            ++answered;
        } else if (auto* unlock = protocol::moduleCast<protocol::FarmExpansionUnlockRequestModule>(module.get())) {
            connection->Send(
                protocol::ObjectRemoveModule(unlock->objId, protocol::ObjectRemoveModule::Reason::SOFT_REMOVE));
            ++answered;
        } else if (auto* voucher = protocol::moduleCast<protocol::EVoucherRedeemRequestModule>(module.get())) {
            using Result = protocol::EVoucherRedeemResponseModule::VoucherRedeemResult;
            connection->Send(protocol::EVoucherRedeemResponseModule(
                voucher->code == kVoucherCode ? Result::SUCCESS : Result::ERR_CODE_OR_CAMPAIGN_NOT_FOUND, ""));
            ++answered;
        } else if (auto* link = protocol::moduleCast<protocol::AddAuthProviderRequestModule>(module.get())) {
            // The token is taken as it comes: the test server verifies nothing.
            connection->Send(protocol::AddAuthProviderResponseModule(
                link->transactionId, protocol::AddAuthProviderResponseModule::Result::Success,
                protocol::AuthDataModule(0, "linked", 0, kPlayerId, link->provider)));
            ++answered;
        }
    }
    return answered;
}

std::unique_ptr<protocol::IModule> NewPlayerScenario::Make(const std::string& className) {
    const protocol::ClassInfo* info = protocol::findClass(className);
    return info != nullptr ? info->create() : nullptr;
}

std::vector<std::string> NewPlayerScenario::SystemMessageClasses() {
    const protocol::ClassInfo* objectModule = protocol::findClass("ObjectModule");
    std::vector<std::string> names;
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        if (info->sentBy != protocol::Direction::Server && info->sentBy != protocol::Direction::Both) continue;
        if (objectModule != nullptr && info->isA(*objectModule)) continue;
        names.emplace_back(info->name);
    }
    return names;
}

}  // namespace tolvan::testserver
