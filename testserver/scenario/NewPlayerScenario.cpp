/*
 * Plays the scripted acts of a new player's game on top of a GameSession. An act typically sends
 * modules to the client and changes the session's scene or player to match, so that later acts and
 * requests start from what the client was told. The visitor's acts are left to the session's
 * visitor, and the drop comes from the world's scenario data. The last two methods look up the
 * protocol catalogue and need no session.
 */
#include "testserver/scenario/NewPlayerScenario.h"

#include <chrono>
#include <string>
#include <utility>

#include "protocol/AllModules.h"
#include "protocol/Catalogue.h"
#include "testserver/game/AchievementList.h"
#include "testserver/game/EnergyRecord.h"
#include "testserver/game/ExperienceCurve.h"
#include "testserver/game/Visitor.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

// The session refers to the world, so ownWorld is declared before it: built first and destroyed
// last.
NewPlayerScenario::NewPlayerScenario(std::shared_ptr<GameConnection> connection_)
    : ownWorld(std::make_unique<GameWorld>()),
      connection(std::move(connection_)),
      session(std::make_unique<GameSession>(*ownWorld, connection)) {}

// Here ownWorld stays null, and the caller's world must outlive the scenario.
NewPlayerScenario::NewPlayerScenario(GameWorld& world, std::shared_ptr<GameConnection> connection_)
    : connection(std::move(connection_)), session(std::make_unique<GameSession>(world, connection)) {}

NewPlayerScenario::~NewPlayerScenario() = default;

void NewPlayerScenario::Start() { session->Start(); }

// Rebuilds one cached vector and returns a reference to it, so the next call changes what an
// earlier caller sees. Methods here that go on to change the scene work on a copy.
const std::vector<std::int32_t>& NewPlayerScenario::FarmObjects() const {
    // The own farmer and the farm's filler objects, in spawn order.
    farmObjects.clear();
    for (const std::int32_t objId : session->Scene().Order()) {
        const SceneObject* object = session->Scene().Find(objId);
        if (object->kind == "object" || (object->kind == "farmer" && objId == session->FarmerObjectId()))
            farmObjects.push_back(objId);
    }
    return farmObjects;
}

void NewPlayerScenario::SendFarmUpdates() {
    const std::vector<std::int32_t> objects = FarmObjects();
    // Index 0 is the farmer, who is left in place.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        const std::int32_t objId = objects[i];
        if (i % 5 == 0) {
            // Lays the objects on a grid of 40 columns, half a unit apart, starting at -10. Object
            // 45 has column 5 and row 1, so it goes to x -7.5, z -9.5.
            const Point to{0.5f * static_cast<float>(i % 40) - 10.0f, 0.0f, 0.5f * static_cast<float>(i / 40) - 10.0f};
            session->Scene().Find(objId)->walk = ActorWalk(to);
            Send(protocol::TeleportResponseModule(objId, ToWire(to)));
        }
        // Independent of the move above: object 35 gets both messages.
        if (i % 7 == 0) Send(protocol::ObjectInteractionUpdateResponseModule(objId, 5, 2));
    }
    session->Player().Level = std::max(session->Player().Level, 2);
    Send(protocol::PlayerLevelUpdatedResponseModule(kFarmerObjectId, 2));
}

std::vector<protocol::Vector3fModule> NewPlayerScenario::VisitorPath() {
    return {protocol::Vector3fModule(6.0f, 0.0f, -3.0f), protocol::Vector3fModule(6.0f, 0.0f, 3.0f),
            protocol::Vector3fModule(2.0f, 0.0f, 3.0f)};
}

void NewPlayerScenario::SendVisitorWalk() { session->TheVisitor().Enter(); }

void NewPlayerScenario::SendHarvestDrop() {
    const ScenarioDrop& data = session->World().Scenario().Drop();
    protocol::ResDropSpawnModule drop;
    drop.objId = data.objId;
    drop.descId = data.descId;
    drop.position = ToWire(data.position);
    drop.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
    drop.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    drop.wrappedItemDescId = data.item;
    drop.itemAmount = data.amount;
    Send(drop);
    session->Scene().Add(SceneObject{data.objId, data.descId, "drop", 0, ActorWalk(data.position), 0.3f});
}

void NewPlayerScenario::SendVisitorEmote() { session->TheVisitor().Wave(); }

void NewPlayerScenario::SendRewardLevelUpAndAnnouncement() {
    PlayerState& player = session->Player();
    protocol::RewardListResponseModule reward;
    reward.effectDataDescId = -1;
    reward.sourceObjectId = -1;
    reward.slotIndex = -1;
    protocol::RewardModule coins;
    coins.descId = 50001;
    coins.amount = kRewardCoins;
    reward.data.push_back(coins);
    Send(reward);
    // The wallet is raised before the update is built, because the update carries the balance and
    // not the gain: 100 coins become 120, and 120 is sent.
    player.Wallet[50001] += kRewardCoins;
    protocol::CurrencyUpdateResponseModule wallet;
    wallet.currency->descId = 50001;
    wallet.currency->amount = static_cast<std::int32_t>(player.Balance(50001));
    Send(wallet);

    // Added first, since the curve gives the level for the total experience. The energy limit
    // below in turn depends on the new level.
    player.Experience += kLevelUpExperience;
    // The level goes by the curve; without one the scenario still reaches level 3.
    if (const ExperienceCurve curve(session->World().Records(), player.ExperienceDescId); curve.IsKnown())
        player.Level = curve.LevelFor(player.Experience);
    else
        player.Level = std::max(player.Level, 3);
    // A higher level may raise the energy limit.
    if (const EnergyRecord energy(session->World().Records()); energy.IsKnown())
        player.Energy.max = energy.MaxFor(player.Level);
    protocol::PlayerExpGainedResponseModule experience;
    // The gain, not the new total.
    experience.amount = kLevelUpExperience;
    Send(experience);

    protocol::ShowAnnouncementResponseModule announcement;
    announcement.text = kAnnouncementText;
    // Ten minutes as 600000 milliseconds on the session's clock.
    announcement.timeout = session->Now() + 10 * 60 * 1000;
    Send(announcement);
}

void NewPlayerScenario::SendDailyLoginAndAchievements() {
    PlayerState& player = session->Player();
    Send(protocol::DailyLoginRewardResponseModule(static_cast<std::int16_t>(player.LoginDay)));
    // try_emplace leaves an existing counter alone, so progress already made is kept: an absent
    // counter becomes 5, one at 9 stays at 9. Both are in place before the list is built from the
    // player.
    player.AchievementCounters.try_emplace(kClaimableAchievement, kClaimableAchievementCounter);
    player.AchievementCounters.try_emplace(kChestAchievement, kChestAchievementCounter);
    Send(AchievementList(player));
}

// Removes from the back, newest first, and stops at one object so that the farmer stays: with 240
// objects a count of 300 removes 239. The ids also go into the player's ClearedObjects.
int NewPlayerScenario::RemoveFarmObjects(int count) {
    int removed = 0;
    std::vector<std::int32_t> objects = FarmObjects();
    while (removed < count && objects.size() > 1) {
        Send(protocol::ObjectRemoveModule(objects.back(), protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
        session->Scene().Remove(objects.back());
        session->Player().ClearedObjects.insert(objects.back());
        objects.pop_back();
        ++removed;
    }
    return removed;
}

std::unique_ptr<protocol::IModule> NewPlayerScenario::Make(const std::string& className) {
    const protocol::ClassInfo* info = protocol::findClass(className);
    return info != nullptr ? info->create() : nullptr;
}

std::vector<std::string> NewPlayerScenario::SystemMessageClasses() {
    const protocol::ClassInfo* objectModule = protocol::findClass("ObjectModule");
    std::vector<std::string> names;
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        // Classes that both sides send count as server-sent too.
        if (info->sentBy != protocol::Direction::Server && info->sentBy != protocol::Direction::Both) continue;
        // Leaves out ObjectModule and what derives from it; if the catalogue has no such class,
        // nothing is left out here.
        if (objectModule != nullptr && info->isA(*objectModule)) continue;
        names.emplace_back(info->name);
    }
    return names;
}

}  // namespace tolvan::testserver
