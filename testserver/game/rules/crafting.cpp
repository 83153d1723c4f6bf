// Crafting buildings: an ingredient of the building makes its item at once in a free slot,
// which then cools down; the storage must have room for what comes out beyond what goes
// in, and a short ingredient is settled in gems only when the client asked for that. A
// cooldown is finished at once for the gems of the crafting skip table; a slot beyond the
// starting ones is bought at its place in the price list. A refused crafting sends the
// slots as they are, so the client's predicted cooldown does not stay.

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/BuyCraftingSlotRequestModule.h"
#include "protocol/PerformInstantCraftingRequestModule.h"
#include "protocol/SkipCraftingCooldownRequestModule.h"
#include "testserver/game/CraftingCooldowns.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// Gives the building only if it is a crafting building of this player. On nullptr the reason is
// already logged, so the callers just return, and no slot state is sent because there is no
// building to describe.
const SceneObject* OwnBuilding(GameSession& session, std::int32_t objId) {
    const SceneObject* object = session.Scene().Find(objId);
    if (object == nullptr || object->kind != "crafting" || object->ownerId != session.Player().PlayerId) {
        session.Log("crafting request for " + std::to_string(objId) + " ignored: no crafting building of the player's");
        return nullptr;
    }
    return object;
}

// Needs a building that OwnBuilding has accepted. It returns nothing, which lets the handlers
// write "return Refuse(...)" to answer and leave in one step.
void Refuse(GameSession& session, const SceneObject& building, const std::string& why) {
    CraftingCooldowns::SendState(session, building);
    session.Log("crafting building " + std::to_string(building.objId) + ": refused: " + why);
}

// The amount one crafting takes of `descId`, 0 when it is no ingredient of the record.
std::int32_t AmountRequired(const nlohmann::json& record, std::int32_t descId) {
    // A record without an ingredient list counts as having an empty one. If an ingredient is
    // listed twice, the first entry decides.
    for (const nlohmann::json& ingredient : record.value("ingredients", nlohmann::json::array()))
        if (ingredient.value("descId", 0) == descId) return ingredient.value("amountRequired", 0);
    return 0;
}

// Why the crafting may not start, empty when it may; `settled` is what it costs then.
std::string CraftingObstacle(GameSession& session, const SceneObject& building,
                             const protocol::PerformInstantCraftingRequestModule& request, std::vector<Amount>& settled) {
    // The tests run in order and the first failure is the one reported. Nothing is charged or
    // stored here; Craft does that after an empty answer.
    const nlohmann::json* record = session.World().Records().Find(building.descId);
    const std::size_t slots = CraftingCooldowns::Of(session, building).cooldownStarts.size();
    if (record == nullptr) return "the building has no record";
    // With two slots, 0 and 1 pass while 2 and -1 are refused. Craft later indexes the slot list
    // without a test of its own and relies on this one.
    if (request.index < 0 || static_cast<std::size_t>(request.index) >= slots)
        return "slot " + std::to_string(request.index) + " does not exist";
    if (CraftingCooldowns::Remaining(session, building, static_cast<std::size_t>(request.index)) > 0)
        return "slot " + std::to_string(request.index) + " cools down";
    const std::int32_t required = AmountRequired(*record, request.descId);
    // Catches both an item that is not in the list and a listed one whose amount is zero or
    // missing.
    if (required <= 0) return "desc " + std::to_string(request.descId) + " is no ingredient here";
    const nlohmann::json result = record->value("resultingItem", nlohmann::json::object());
    const std::int32_t made = result.value("amount", 0);
    // Only the growth needs room: making 5 from 3 asks for 2 free places, while making 3 from 5
    // skips the question.
    if (made > required && !session.Player().StorageFits(made - required)) return "the storage is full";
    const std::vector<Amount> price{Amount{request.descId, required}};
    std::string why;
    // Set before the affordability test, so a player who has the ingredient pays exactly that.
    // Only a short ingredient replaces it with the settled price.
    settled = price;
    if (!session.Player().CanAfford(price)) {
        if (!request.substituteWithRc) return "the ingredient is short";
        // Settled is handed the reason text too, and whatever it leaves there is returned below
        // and refuses the crafting.
        settled = Payment::Settled(session, price, why);
    }
    return why;
}

// CraftingObstacle decides everything first, so the charge, the storage and the slot change
// together or not at all.
void Craft(GameSession& session, const protocol::PerformInstantCraftingRequestModule& request) {
    const SceneObject* building = OwnBuilding(session, request.objId);
    if (building == nullptr) return;
    std::vector<Amount> settled;
    const std::string why = CraftingObstacle(session, *building, request, settled);
    if (!why.empty()) return Refuse(session, *building, why);
    // Pays the price CraftingObstacle settled on, which may include gems, not the plain ingredient
    // amount.
    Payment::Charge(session, settled);
    const nlohmann::json result =
        session.World().Records().Find(building->descId)->value("resultingItem", nlohmann::json::object());
    session.Player().Storage[result.value("descId", 0)] += result.value("amount", 0);
    // A slot stores when its cooldown began, not when it ends; the time left is worked out from
    // this by CraftingCooldowns::Remaining.
    CraftingCooldowns::Of(session, *building).cooldownStarts[static_cast<std::size_t>(request.index)] = session.Now();
    Payment::SendStorage(session);
    CraftingCooldowns::SendState(session, *building);
    session.Log("crafting building " + std::to_string(request.objId) + ": slot " + std::to_string(request.index) +
                " crafted " + std::to_string(result.value("amount", 0)) + " of desc " +
                std::to_string(result.value("descId", 0)));
}

// Changes the slot's stored start rather than keeping a separate "ready" mark, so the slot
// afterwards looks like one that has cooled down by itself.
void SkipCooldown(GameSession& session, const protocol::SkipCraftingCooldownRequestModule& request) {
    const SceneObject* building = OwnBuilding(session, request.objId);
    if (building == nullptr) return;
    // Must stay a reference: the shifted start is written through it into the kept state.
    CraftingSlots& slots = CraftingCooldowns::Of(session, *building);
    if (request.slotIndex < 0 || static_cast<std::size_t>(request.slotIndex) >= slots.cooldownStarts.size())
        return Refuse(session, *building, "slot " + std::to_string(request.slotIndex) + " does not exist");
    const auto index = static_cast<std::size_t>(request.slotIndex);
    // The time left sets the gem price and is also what the start is moved back by. With a start
    // of 1000, a cooldown of 600 and the clock at 1200, 400 is left; the start becomes 600 and the
    // cooldown ends at 1200, which is now.
    const std::int64_t left = CraftingCooldowns::Remaining(session, *building, index);
    // A slot that is already free is refused before any price is worked out, so a repeated skip
    // costs nothing.
    if (left <= 0) return Refuse(session, *building, "slot " + std::to_string(request.slotIndex) + " is free already");
    const std::vector<Amount> price{
        Amount{Payment::Gems, Payment::SkipCost(session, CraftingCooldowns::CraftingSkipTable, left)}};
    // Affordability is settled here because the charge that follows has no result that is looked
    // at.
    if (!session.Player().CanAfford(price)) return Refuse(session, *building, "the skip costs more gems than the player has");
    Payment::Charge(session, price);
    // Started long enough ago that its cooldown is over.
    slots.cooldownStarts[index] -= left;
    CraftingCooldowns::SendState(session, *building);
    session.Log("crafting building " + std::to_string(request.objId) + ": slot " + std::to_string(request.slotIndex) +
                " ready again for " + std::to_string(price[0].amount) + " gems");
}

// The request names only the building. Which slot is sold follows from how many it has, so the
// client cannot choose a cheaper place in the list.
void BuySlot(GameSession& session, const protocol::BuyCraftingSlotRequestModule& request) {
    const SceneObject* building = OwnBuilding(session, request.objId);
    if (building == nullptr) return;
    const nlohmann::json* record = session.World().Records().Find(building->descId);
    CraftingSlots& slots = CraftingCooldowns::Of(session, *building);
    const int start = record != nullptr ? record->value("numStartSlots", 1) : 1;
    const nlohmann::json prices = record != nullptr ? record->value("slotPrices", nlohmann::json::array())
                                                    : nlohmann::json::array();
    // Slots bought so far, which is also the place of the next price. With 1 starting slot and 2
    // present, the index is 1, the second price; with three prices, a building of 4 slots gives 3
    // and sells no more. A missing record leaves the price list empty and ends in the same
    // refusal.
    const int index = static_cast<int>(slots.cooldownStarts.size()) - start;
    if (index < 0 || index >= static_cast<int>(prices.size())) return Refuse(session, *building, "no slot is for sale");
    // DesignRecords::Price reads a named field of an object, so the single list entry is wrapped
    // in one.
    const std::vector<Amount> price = DesignRecords::Price(nlohmann::json{{"price", prices[static_cast<std::size_t>(index)]}}, "price");
    if (!session.Player().CanAfford(price)) return Refuse(session, *building, "the slot's price is not affordable");
    Payment::Charge(session, price);
    // The start is 0 and not the current time, so buying a slot does not begin a cooldown as
    // crafting does. The larger list also moves the next purchase on to the next price.
    slots.cooldownStarts.push_back(0);
    CraftingCooldowns::SendState(session, *building);
    session.Log("crafting building " + std::to_string(request.objId) + ": slot " +
                std::to_string(slots.cooldownStarts.size()) + " bought");
}

}  // namespace

// Enters the three handlers under their request types; a request reaches them through this table.
void RegisterCraftingRules(RuleTable& table) {
    table.Add<protocol::PerformInstantCraftingRequestModule>(&Craft);
    table.Add<protocol::SkipCraftingCooldownRequestModule>(&SkipCooldown);
    table.Add<protocol::BuyCraftingSlotRequestModule>(&BuySlot);
}

}  // namespace tolvan::testserver
