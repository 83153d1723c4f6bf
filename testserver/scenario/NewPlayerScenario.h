#pragma once

// The new player's session: the game session of the scenario data
// (testserver/content/new-player.json) with the scripted acts the tests and the executable
// add to it: life on the farm, the visitor's arrival, a drop, a reward. Requests are judged
// by the rules (testserver/game/rules/). The constants below are the default scenario's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/IModule.h"
#include "protocol/Vector3fModule.h"
#include "testserver/game/GameConnection.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"

namespace tolvan::testserver {

class NewPlayerScenario {
public:
    static constexpr std::int64_t kPlayerId = 1001;
    static constexpr std::int32_t kFarmSceneGroup = 210001;
    static constexpr std::int32_t kFarmScene = 60001;
    static constexpr std::int32_t kHouseScene = 60008;
    // The farm's objects: the own farmer, then objects of these records in turn (content's
    // Design/Records: trees, rocks and fences without behaviour, bushes and a well to use).
    static constexpr std::int32_t kFarmerDesc = 100001;
    static constexpr std::int32_t kFarmObjectDescs[] = {380001, 380002, 380003, 380004, 380005};
    static constexpr int kDefaultFarmSize = 240;
    static constexpr std::int32_t kFarmerObjectId = 1;
    // A neighbour's farmer that visits the farm; above every farm object's id.
    static constexpr std::int32_t kVisitorObjectId = 2000001;
    static constexpr std::int64_t kVisitorPlayerId = 1002;
    // The one voucher code the scenario accepts; any other is not found.
    static constexpr const char* kVoucherCode = "welcome";
    // The object that stands for the loaded scene itself.
    static constexpr std::int32_t kSceneObjectId = 1000000;
    // A drop of wheat beside the farmer (content's Design/Records: the drop record).
    static constexpr std::int32_t kDropObjectId = 2000002;
    static constexpr std::int32_t kDropDesc = 390001;
    static constexpr std::int32_t kDropItem = 20001;
    static constexpr std::int32_t kDropAmount = 3;
    // The wave emote of the content's design records.
    static constexpr std::int32_t kWaveEmoteDesc = 180001;
    // The house and its scene group; the farm's door leads there, the house's door back.
    static constexpr std::int32_t kHouseSceneGroup = 210019;
    // The farm's places (content's Design/Records): the house door, a quest area, a travel
    // post and a map exit towards the village, and two fenced fields side by side.
    static constexpr std::int32_t kHouseDoorDesc = 380010;
    static constexpr std::int32_t kHouseExitDoorDesc = 380011;
    static constexpr std::int32_t kTravelPostDesc = 380012;
    static constexpr std::int32_t kMapExitDesc = 380013;
    static constexpr std::int32_t kQuestAreaDesc = 400001;
    static constexpr std::int32_t kFieldDescs[] = {410001, 410002};
    // Two expansions, the second behind the first; an unlock request removes one softly.
    static constexpr std::int32_t kExpansionDescs[] = {450001, 450002};
    static constexpr std::int32_t kFirstPlaceObjectId = 3000001;
    // Where the farm's door and the house's door stand: where the touch script taps.
    static constexpr float kDoorX = -1.0f;
    static constexpr float kDoorZ = -3.5f;
    // The house's two rooms (the living room, where the farmer stands, and the bedroom behind
    // its door) and their decorations; the living room's other door leads to a room the
    // house does not have, so it stays locked.
    static constexpr std::int32_t kLivingRoomDesc = 430001;
    static constexpr std::int32_t kBedroomDesc = 430002;
    static constexpr std::int32_t kFirstRoomObjectId = 3100001;

    // A session of its own world on the default scenario, or of a world shared with others.
    explicit NewPlayerScenario(std::shared_ptr<GameConnection> connection);
    NewPlayerScenario(GameWorld& world, std::shared_ptr<GameConnection> connection);
    ~NewPlayerScenario();

    // The opening: login answer, asset stage ALL, the farm's load and its objects, wallet,
    // storage and quest lists, scene sync completed.
    void Start();

    // How many objects the farm spawns (the farmer included; at least 1).
    void SetFarmSize(int objects) { session->SetFarmSize(objects); }
    int FarmSize() const { return session->FarmSize(); }
    // The object ids of the farm now, in spawn order.
    const std::vector<std::int32_t>& FarmObjects() const;
    // Life on the farm: every fifth object moves (teleport), every seventh reports an
    // interaction update, and the farmer reaches level 2.
    void SendFarmUpdates();
    // A neighbour's farmer appears at the farm's edge and the server walks it along a timed
    // path of three corners at its walk speed (about three seconds).
    void SendVisitorWalk();
    // A harvest leaves a stack of wheat on the ground beside the farmer.
    void SendHarvestDrop();
    // The visitor waves: an emote over its farmer.
    void SendVisitorEmote();
    // A reward of coins with the wallet's new balance, enough experience for level 3, and a
    // server announcement that ends in ten minutes.
    void SendRewardLevelUpAndAnnouncement();
    static constexpr std::int32_t kRewardCoins = 20;
    static constexpr std::int32_t kLevelUpExperience = 120;
    static constexpr const char* kAnnouncementText = "Maintenance tonight: the farm rests for an hour";
    // The login's daily-login day and the achievement counters: the first harvesting
    // achievement has reached its target and waits to be claimed.
    void SendDailyLoginAndAchievements();
    static constexpr std::int32_t kClaimableAchievement = 470001;
    static constexpr std::int32_t kClaimableAchievementCounter = 5;
    // A second chain at its first target; its reward is a chest.
    static constexpr std::int32_t kChestAchievement = 470011;
    static constexpr std::int32_t kChestAchievementCounter = 7;
    // The corners of that walk, from where the visitor appears.
    static std::vector<protocol::Vector3fModule> VisitorPath();
    // Removes the `count` newest objects (never the farmer); returns how many went.
    int RemoveFarmObjects(int count);

    // Judges what the client sent since the last call by the rules; returns how many
    // requests a rule took.
    int Pump() { return session->Pump(); }
    // The visitor's further acts, on the server clock.
    void Update() { session->Update(); }

    // The scene loaded for a scene group (the farm unless mapped otherwise).
    void MapSceneGroup(std::int32_t sceneGroupDescId, std::int32_t sceneDescId) {
        session->MapSceneGroup(sceneGroupDescId, sceneDescId);
    }

    GameConnection& Connection() const { return *connection; }
    GameSession& Session() const { return *session; }

    // Any module, as one frame.
    void Send(const protocol::IModule& module) { session->Send(module); }

    // One empty module of any class of the catalogue by name, for a test to fill and
    // send; nullptr for an unknown name.
    static std::unique_ptr<protocol::IModule> Make(const std::string& className);
    // Every server-sent class of the catalogue that is not about one scene object.
    static std::vector<std::string> SystemMessageClasses();

    // The requests the client sent, by class name, in order.
    const std::vector<std::string>& Received() const { return session->Received(); }

private:
    std::unique_ptr<GameWorld> ownWorld;
    std::shared_ptr<GameConnection> connection;
    std::unique_ptr<GameSession> session;
    mutable std::vector<std::int32_t> farmObjects;
};

}  // namespace tolvan::testserver
