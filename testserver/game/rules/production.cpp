// Production buildings: a recipe starts in the first empty slot when the building offers
// it, the player's level allows it and its ingredients are paid (what is missing in gems
// when the client asked for that); the running production is finished at once for the
// gems of the production skip table, never for less than the client expected to pay; a
// slot beyond the starting ones is bought at its place in the record's price list. Every
// refusal names its reason to the client and leaves the slots as they were.

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/BuyProductionSlotRequestModule.h"
#include "protocol/ProductionBuildingInteractionFailedResponseModule.h"
#include "protocol/ProductionBuildingRequestModule.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/ProductionQueues.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Reason = protocol::ProductionBuildingInteractionFailedResponseModule::Reason;

// Sends the reason but not the slots. Callers use it before they charge or change anything, so the
// state the client had still holds.
void Refuse(GameSession& session, std::int32_t objId, Reason reason, const std::string& why) {
    session.Send(protocol::ProductionBuildingInteractionFailedResponseModule(objId, reason));
    session.Log("production building " + std::to_string(objId) + ": refused: " + why);
}

// The player's production building of that id in this scene, or nullptr (logged).
const SceneObject* OwnBuilding(GameSession& session, std::int32_t objId) {
    const SceneObject* object = session.Scene().Find(objId);
    // The three cases are treated alike and logged here, so a caller that gets nullptr simply
    // returns. No failure message is sent for them.
    if (object == nullptr || object->kind != "production" || object->ownerId != session.Player().PlayerId) {
        session.Log("production request for " + std::to_string(objId) + " ignored: no production building of the player's");
        return nullptr;
    }
    return object;
}

// A recipe without ingredients gives an empty price, and a field missing from an entry counts as
// 0.
std::vector<Amount> Ingredients(const nlohmann::json& recipe) {
    std::vector<Amount> price;
    for (const nlohmann::json& part : recipe.value("ingredients", nlohmann::json::array()))
        price.push_back(Amount{part.value("descId", 0), part.value("amount", 0)});
    return price;
}

// Takes a reference, unlike a lookup result, so the caller has to rule out a missing building
// record first.
bool Offers(const nlohmann::json& building, std::int32_t recipeDescId) {
    const std::vector<std::int32_t> recipes = building.value("recipes", std::vector<std::int32_t>{});
    return std::find(recipes.begin(), recipes.end(), recipeDescId) != recipes.end();
}

// The order of the checks decides which reason the client sees when several apply: not offered,
// level too low, no empty slot, not affordable. Payment comes last, so no refusal costs anything.
void Produce(GameSession& session, const protocol::ProductionBuildingRequestModule& request) {
    const SceneObject* building = OwnBuilding(session, request.objId);
    if (building == nullptr) return;
    const DesignRecords& records = session.World().Records();
    const nlohmann::json* record = records.Find(building->descId);
    const nlohmann::json* recipe = records.Find(request.recipeDescId);
    const std::string what = "recipe " + std::to_string(request.recipeDescId);
    // Both null checks must stand before Offers, which dereferences the building's record, and
    // before the recipe's level is read.
    if (record == nullptr || recipe == nullptr || !Offers(*record, request.recipeDescId))
        return Refuse(session, request.objId, Reason::RECIPE_NOT_ALLOWED, what + " is not offered here");
    const int level = recipe->value("levelRequirement", 0);
    if (session.Player().Level < level)
        return Refuse(session, request.objId, Reason::RECIPE_NOT_UNLOCKED, what + " needs level " + std::to_string(level));
    // A reference to the building's own slots; filling one through the iterator below changes the
    // queue itself.
    std::vector<ProductionSlot>& slots = ProductionQueues::Of(session, *building);
    // -1 marks an empty slot. The first one in order is taken, even if filled slots follow it.
    const auto empty = std::find_if(slots.begin(), slots.end(), [](const ProductionSlot& slot) { return slot.recipeDescId == -1; });
    if (empty == slots.end()) return Refuse(session, request.objId, Reason::PRODUCE_NO_EMPTY_SLOTS, "every slot is filled");
    const std::vector<Amount> price = Ingredients(*recipe);
    std::string why;
    std::vector<Amount> settled = price;
    // Ingredients the player owns in full are charged as listed. Otherwise Settled turns the
    // missing part into gems, but only with the client's consent, and a text in why stops the
    // request before the charge.
    if (!session.Player().CanAfford(price)) {
        if (!request.substituteWithRc) why = "the ingredients are missing";
        else settled = Payment::Settled(session, price, why);
    }
    if (!why.empty()) return Refuse(session, request.objId, Reason::PRODUCE_CANT_AFFORD, why);
    // The new slot value is built completely before it is assigned, so NextStart still sees the
    // chosen slot as empty and does not count the new production itself.
    Payment::Charge(session, settled);
    *empty = ProductionSlot{request.recipeDescId, ProductionQueues::NextStart(slots, session.Now()),
                            ProductionQueues::DurationMs(session, *recipe)};
    ProductionQueues::SendState(session, *building);
    // Durations are kept in milliseconds; the whole-number division drops the rest, so 1500 ms is
    // logged as 1 s.
    session.Log("production building " + std::to_string(request.objId) + ": " + what + " queued for " +
                std::to_string(empty->durationMs / 1000) + " s");
}

void Skip(GameSession& session, const protocol::ProductionBuildingSkipProduceRequestModule& request) {
    const SceneObject* building = OwnBuilding(session, request.objId);
    if (building == nullptr) return;
    std::vector<ProductionSlot>& slots = ProductionQueues::Of(session, *building);
    // Read once, so that the search for the running slot and the time left use the same instant.
    // With a second reading the production could end in between and leave a negative rest.
    const std::int64_t now = session.Now();
    // A slot runs when it is filled, has started and is not over yet. One that ends exactly now no
    // longer counts, and one queued for later does not count yet.
    const auto running = std::find_if(slots.begin(), slots.end(), [now](const ProductionSlot& slot) {
        return slot.recipeDescId != -1 && slot.startTime <= now && slot.FinishesAt() > now;
    });
    if (request.currencyDescId != Payment::Gems)
        return Refuse(session, request.objId, Reason::SKIPCOST_CURRENCY_NOT_SUPPORTED,
                      "skips are paid in gems, not desc " + std::to_string(request.currencyDescId));
    // Not treated as a failure: the production may simply have ended before the request arrived.
    // The slots are sent so that the client can catch up.
    if (running == slots.end()) {
        session.Log("production building " + std::to_string(request.objId) + ": skip ignored: nothing runs");
        return ProductionQueues::SendState(session, *building);
    }
    // Above zero because of the search condition. It serves twice, as the basis of the cost and as
    // the amount by which the start times move.
    const std::int64_t left = running->FinishesAt() - now;
    const std::int32_t cost = Payment::SkipCost(session, ProductionQueues::ProductionSkipTable, left);
    // Refuses when the cost has outgrown what the client showed. If the client expected 12 and the
    // cost is 10, the skip goes through and 10 gems are charged, not 12.
    if (request.expectedCost < cost)
        return Refuse(session, request.objId, Reason::EXPECTED_SKIPCOST_HIGHER,
                      "the skip costs " + std::to_string(cost) + ", the client offered " + std::to_string(request.expectedCost));
    const std::vector<Amount> price{Amount{Payment::Gems, cost}};
    if (!session.Player().CanAfford(price))
        return Refuse(session, request.objId, Reason::PRODUCE_CANT_AFFORD, "the skip costs more gems than the player has");
    // Moving the start back makes the running production end now. Take a time of 100000 and an end
    // at 120000: left is 20000, and the end moves to 100000. A production queued to start at
    // 120000 then starts at 100000 too, without a gap. Slots before the running one and empty
    // slots keep their values.
    Payment::Charge(session, price);
    // What waits behind the skipped production moves up by the time saved.
    for (auto slot = running; slot != slots.end(); ++slot)
        if (slot->recipeDescId != -1) slot->startTime -= left;
    ProductionQueues::SendState(session, *building);
    session.Log("production building " + std::to_string(request.objId) + ": skipped for " + std::to_string(cost) + " gems");
}

void BuySlot(GameSession& session, const protocol::BuyProductionSlotRequestModule& request) {
    const SceneObject* building = OwnBuilding(session, request.objId);
    if (building == nullptr) return;
    const nlohmann::json* record = session.World().Records().Find(building->descId);
    std::vector<ProductionSlot>& slots = ProductionQueues::Of(session, *building);
    // Taken before the new slot is added, so count + 1 in the log line at the end is the number of
    // the slot just bought.
    const int count = static_cast<int>(slots.size());
    const int start = record != nullptr ? record->value("slots", 1) : 1;
    // Without maxSlots the limit equals the starting number, so such a building sells no slots.
    // The same holds when the record itself is missing.
    const int most = record != nullptr ? record->value("maxSlots", start) : start;
    const nlohmann::json prices = record != nullptr ? record->value("slotUnlockPrices", nlohmann::json::array())
                                                    : nlohmann::json::array();
    // The price list starts with the first slot beyond the starting ones. A building that starts
    // with 2 slots and now has 3 gives index 1, the second price.
    const int index = count - start;
    // Also keeps the index inside the list: a negative one, from fewer slots than the record
    // starts with, would become a huge number in the cast below.
    if (count >= most || index < 0 || index >= static_cast<int>(prices.size()))
        return Refuse(session, request.objId, Reason::UPGRADE_MAX_SLOTS, "no slot is for sale");
    // Price reads an amount list under a key of an object, while an entry of the price list has no
    // key of its own, so it is wrapped in a small object first.
    const nlohmann::json wrapped{{"price", prices[static_cast<std::size_t>(index)]}};
    const std::vector<Amount> price = DesignRecords::Price(wrapped, "price");
    if (!session.Player().CanAfford(price))
        return Refuse(session, request.objId, Reason::UPGRADE_CANT_AFFORD, "the slot's price is not affordable");
    Payment::Charge(session, price);
    // Added at the end, so the slots already there keep their order and contents.
    slots.emplace_back();
    ProductionQueues::SendState(session, *building);
    session.Log("production building " + std::to_string(request.objId) + ": slot " + std::to_string(count + 1) + " bought");
}

}  // namespace

// Connects each request type with its handler. The handlers are local to this file, so this
// function is the way to reach them from outside.
void RegisterProductionRules(RuleTable& table) {
    table.Add<protocol::ProductionBuildingRequestModule>(&Produce);
    table.Add<protocol::ProductionBuildingSkipProduceRequestModule>(&Skip);
    table.Add<protocol::BuyProductionSlotRequestModule>(&BuySlot);
}

}  // namespace tolvan::testserver
