/*
 * Keeps each production building's slots as a queue and moves finished goods from its front into
 * the storage. No timer runs: a slot stores its start and duration, and Collect compares them with
 * the session's clock when asked. Of creates a building's slots on first use, and SendState and
 * Collect both reach them through it.
 */
#include "testserver/game/ProductionQueues.h"

#include <algorithm>

#include "protocol/ProductionBuildingUpdateResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"

namespace tolvan::testserver {

std::vector<ProductionSlot>& ProductionQueues::Of(GameSession& session, const SceneObject& building) {
    auto& all = session.Player().Production;
    if (const auto found = all.find(building.objId); found != all.end()) return found->second;
    return all[building.objId] = Starting(session, building);
}

std::vector<ProductionSlot> ProductionQueues::Starting(GameSession& session, const SceneObject& building) {
    const nlohmann::json* record = session.World().Records().Find(building.descId);
    const int slots = record != nullptr ? std::max(0, record->value("slots", 1)) : 1;
    return std::vector<ProductionSlot>(static_cast<std::size_t>(slots));
}

std::vector<protocol::ProductionSlotModule> ProductionQueues::Wire(const std::vector<ProductionSlot>& slots) {
    std::vector<protocol::ProductionSlotModule> wire;
    for (const ProductionSlot& slot : slots)
        wire.emplace_back(slot.recipeDescId, slot.startTime, slot.durationMs);
    return wire;
}

void ProductionQueues::SendState(GameSession& session, const SceneObject& building) {
    session.Send(protocol::ProductionBuildingUpdateResponseModule(building.objId, Wire(Of(session, building))));
}

std::int32_t ProductionQueues::DurationMs(GameSession& session, const nlohmann::json& recipe) {
    const std::int64_t full = static_cast<std::int64_t>(recipe.value("productionTime", 0)) * 1000;
    int reduction = 0;
    const DesignRecords& records = session.World().Records();
    for (const auto& [buffId, endsAt] : session.Player().FarmBuffs) {
        const nlohmann::json* buff = records.Find(buffId);
        if (buff != nullptr && endsAt > session.Now() && buff->value("type", -1) == ReduceProductionTime)
            reduction += buff->value("magnitude", 0);
    }
    // Percentages add up before the cap: 20 and 15 turn 90 s into 90000 * 65 / 100 = 58500 ms, and
    // 100 or more give 0.
    reduction = std::clamp(reduction, 0, 100);
    return static_cast<std::int32_t>(full * (100 - reduction) / 100);
}

std::int64_t ProductionQueues::NextStart(const std::vector<ProductionSlot>& slots, std::int64_t now) {
    // Starting from now covers an empty queue and one that ended in the past; with now at 1000 and
    // the latest finish at 4000 the result is 4000.
    std::int64_t start = now;
    for (const ProductionSlot& slot : slots)
        if (slot.recipeDescId != -1) start = std::max(start, slot.FinishesAt());
    return start;
}

std::string ProductionQueues::Collect(GameSession& session, const SceneObject& building) {
    std::vector<ProductionSlot>& slots = Of(session, building);
    PlayerState& player = session.Player();
    const DesignRecords& records = session.World().Records();
    std::size_t taken = 0;
    std::string why = "nothing is finished";
    for (const ProductionSlot& slot : slots) {
        // Stops at the first slot not done, so the taken ones form an unbroken run from the front,
        // which the erase below relies on.
        if (slot.recipeDescId == -1 || slot.FinishesAt() > session.Now()) break;
        const nlohmann::json* recipe = records.Find(slot.recipeDescId);
        const nlohmann::json result = recipe != nullptr ? recipe->value("result", nlohmann::json::object())
                                                        : nlohmann::json::object();
        const std::int32_t amount = result.value("amount", 0);
        if (!player.StorageFits(amount)) {
            why = "the storage is full";
            break;
        }
        player.Storage[result.value("descId", 0)] += amount;
        ++taken;
    }
    // Once one slot went in, the call succeeds even if the storage then stopped it: at 95 of 100,
    // two results of 4 store one and return an empty string.
    if (taken == 0) return why;
    slots.erase(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(taken));
    // Empty slots go on at the back, so the building keeps its slot count.
    slots.resize(slots.size() + taken);
    Payment::SendStorage(session);
    return {};
}

}  // namespace tolvan::testserver
