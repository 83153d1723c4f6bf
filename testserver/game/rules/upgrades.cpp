// Building upgrades and tools. A building's next tier is paid one resource at a time; the
// last payment raises the tier. A tool is raised one level at a time. What the player
// lacks of a price is settled in gems at the records' replacement cost, as the client's
// offer promised; a payment the player cannot settle, of a building or a tool that is not
// the player's or has no next step, is refused and logged, and the client is told the
// state as it stands.

#include <string>
#include <vector>

#include "protocol/BuildingPayUpgradeRequestModule.h"
#include "protocol/BuildingUpgradeResponseModule.h"
#include "protocol/ToolSwitchReponseModule.h"
#include "protocol/ToolSwitchRequestModule.h"
#include "protocol/ToolUpgradeRequestModule.h"
#include "protocol/ToolUpgradeResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/SceneLoader.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int32_t kHands = 40001;

BuildingUpgrade& UpgradeOf(GameSession& session, const SceneObject& object) {
    auto& upgrades = session.Player().BuildingUpgrades;
    if (const auto found = upgrades.find(object.objId); found != upgrades.end()) return found->second;
    std::int32_t tier = 0;
    for (const ScenarioScene& scene : session.World().Scenario().Scenes()) {
        std::int32_t objId = scene.firstBuildingObjectId;
        for (const ScenarioBuilding& building : scene.buildings)
            if (objId++ == object.objId) tier = building.tier;
    }
    return upgrades[object.objId] = BuildingUpgrade{tier, {}};
}

// Why the resource may not be paid, empty when it may; `next` is the next tier's record.
std::string PaymentObstacle(GameSession& session, const SceneObject* object, const BuildingUpgrade* state,
                            std::int32_t descId, nlohmann::json& next) {
    if (object == nullptr || object->kind != "upgradable") return "it is no upgradable building of this scene";
    if (object->ownerId != session.Player().PlayerId) return "the building is another player's";
    const nlohmann::json* record = session.World().Records().Find(object->descId);
    const nlohmann::json tiers = record != nullptr ? record->value("buildingTiers", nlohmann::json::array())
                                                   : nlohmann::json::array();
    if (state->tier + 1 >= static_cast<std::int32_t>(tiers.size())) return "it is at its last tier";
    next = tiers[static_cast<std::size_t>(state->tier + 1)];
    const int required = next.value("minPlayerLevel", 0);
    if (session.Player().Level < required) return "the next tier needs level " + std::to_string(required);
    bool inCost = false;
    for (const Amount& part : DesignRecords::Price(next, "upgradeCost")) inCost = inCost || part.descId == descId;
    if (!inCost) return "desc " + std::to_string(descId) + " is not part of the next tier's cost";
    for (const std::int32_t paid : state->paid)
        if (paid == descId) return "desc " + std::to_string(descId) + " is paid already";
    return {};
}

void PayUpgrade(GameSession& session, const protocol::BuildingPayUpgradeRequestModule& request) {
    const SceneObject* object = session.Scene().Find(request.objId);
    BuildingUpgrade* state = object != nullptr ? &UpgradeOf(session, *object) : nullptr;
    nlohmann::json next;
    std::string why = PaymentObstacle(session, object, state, request.descId, next);
    std::vector<Amount> settled;
    if (why.empty()) {
        for (const Amount& part : DesignRecords::Price(next, "upgradeCost"))
            if (part.descId == request.descId) settled = Payment::Settled(session, {part}, why);
    }
    const std::string what = "building " + std::to_string(request.objId);
    if (!why.empty()) {
        session.Log(what + ": payment of desc " + std::to_string(request.descId) + " refused: " + why);
        if (state != nullptr) session.Send(protocol::BuildingUpgradeResponseModule(request.objId, state->paid, state->tier));
        return;
    }
    Payment::Charge(session, settled);
    state->paid.push_back(request.descId);
    if (state->paid.size() >= DesignRecords::Price(next, "upgradeCost").size()) {
        ++state->tier;
        state->paid.clear();
        session.Log(what + ": upgraded to tier " + std::to_string(state->tier));
    } else {
        session.Log(what + ": desc " + std::to_string(request.descId) + " paid towards tier " +
                    std::to_string(state->tier + 1));
    }
    session.Send(protocol::BuildingUpgradeResponseModule(request.objId, state->paid, state->tier));
}

// The tool one level above `record` of its kind, 0 when there is none.
std::int32_t NextTool(GameSession& session, const nlohmann::json& record) {
    const DesignRecords& records = session.World().Records();
    for (const std::int32_t id : records.IdsOfType("Tolvan.ToolDesc")) {
        const nlohmann::json* tool = records.Find(id);
        if (tool->value("toolType", 0) == record.value("toolType", 0) &&
            tool->value("toolLevel", 0) == record.value("toolLevel", 0) + 1)
            return id;
    }
    return 0;
}

void UpgradeTool(GameSession& session, const protocol::ToolUpgradeRequestModule& request) {
    PlayerState& player = session.Player();
    const nlohmann::json* record = session.World().Records().Find(request.descId);
    const std::int32_t next = record != nullptr ? NextTool(session, *record) : 0;
    const nlohmann::json* nextRecord = next != 0 ? session.World().Records().Find(next) : nullptr;
    std::string why;
    if (player.Tools.count(request.descId) == 0) why = "the player does not own it";
    else if (nextRecord == nullptr) why = "it is at its last level";
    else if (player.Level < nextRecord->value("levelRequirement", 0))
        why = "the next level needs level " + std::to_string(nextRecord->value("levelRequirement", 0));
    std::vector<Amount> settled;
    if (why.empty()) settled = Payment::Settled(session, DesignRecords::Price(*nextRecord, "upgradePrice"), why);
    const std::string what = "tool " + std::to_string(request.descId);
    if (!why.empty()) return session.Log(what + ": upgrade refused: " + why);
    Payment::Charge(session, settled);
    player.Tools.erase(request.descId);
    player.Tools.insert(next);
    session.Send(SceneLoader::ToolList(session));
    if (player.CurrentTool == request.descId) player.CurrentTool = next;
    session.Send(protocol::ToolUpgradeResponseModule(session.FarmerObjectId(), next));
    session.Log(what + ": upgraded to tool " + std::to_string(next));
}

// The farmer puts its tool away: only the bare hands are ever asked for.
void SwitchTool(GameSession& session, const protocol::ToolSwitchRequestModule& request) {
    if (request.descId != kHands && session.Player().Tools.count(request.descId) == 0)
        return session.Log("tool switch to " + std::to_string(request.descId) + " refused: the player has no such tool");
    session.Player().CurrentTool = request.descId;
    session.Send(protocol::ToolSwitchReponseModule(session.FarmerObjectId(), request.descId));
}

}  // namespace

void RegisterUpgradeRules(RuleTable& table) {
    table.Add<protocol::BuildingPayUpgradeRequestModule>(&PayUpgrade);
    table.Add<protocol::ToolUpgradeRequestModule>(&UpgradeTool);
    table.Add<protocol::ToolSwitchRequestModule>(&SwitchTool);
}

}  // namespace tolvan::testserver
