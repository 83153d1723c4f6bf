// The cargo pier's requests. A crate is filled from the storage, or with
// `substituteWithGems` with the missing goods paid in gems; only an empty crate of a boat at
// the pier is filled, and the last one sends the boat off. Only a returned crate is
// collected, and only while the storage has room for it. A skip pays the skip table's price
// for the travel left; a boat position is bought from its level on at its record's price.
// A refused request resends the board as it stands, so a client that showed the change early
// is corrected.

#include <algorithm>
#include <string>

#include "protocol/CargoAskForHelpRequestModule.h"
#include "protocol/CargoBuyRequestModule.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoFillSlotFromFriendRequestModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "protocol/CargoFriendHelpSeenRequestModule.h"
#include "protocol/CargoSetAnimationStartedRequestModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoSkipTimerRequestModule.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/game/CargoPier.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// A crate passes through these states in order: Fill takes it from Empty to Filled,
// CargoPier::SettleReturns turns a returned boat's crates to RewardReady, and Collect takes them
// to RewardCollected. PierCrate compares the stored state with the one a request needs, so a
// repeated or early request fails there before anything is paid or granted.
constexpr std::int16_t Empty = 0, Filled = 1, RewardReady = 2, RewardCollected = 3;

std::string Crate(std::int32_t cargo, std::int32_t slot) {
    return "crate " + std::to_string(slot) + " of boat " + std::to_string(cargo);
}

// The whole board is sent, not one crate, since the request may name a boat or crate that does not
// exist. Being void, it can be returned straight from the void handlers, which ends them before
// any change is made.
void Refuse(GameSession& session, const std::string& what, const std::string& why) {
    CargoPier::SendBoard(session);
    session.Log(what + " refused: " + why);
}

// The return moment itself counts as arrived: with returnTime 5000 the boat is away at 4999 and at
// the pier at 5000. SkipTimer relies on this when it sets returnTime to the present.
bool AtThePier(GameSession& session, const CargoBoatState& boat) { return boat.returnTime <= session.Now(); }

// The crate the request names on a boat at the pier, in the state the request needs; null
// (with `why`) otherwise.
CargoCrateState* PierCrate(GameSession& session, std::int32_t cargoIndex, std::int32_t slotIndex, std::int16_t state,
                           CargoBoatState*& boat, std::string& why) {
    // Returns are settled before any state is read, so a boat whose travel has just ended is
    // judged by its rewards and not by the filled crates it left with.
    CargoPier::SettleReturns(session);
    boat = CargoPier::Boat(session, cargoIndex);
    if (boat == nullptr) {
        why = "there is no boat " + std::to_string(cargoIndex);
        return nullptr;
    }
    if (!AtThePier(session, *boat)) {
        why = "the boat is away";
        return nullptr;
    }
    // Valid indexes run from 0 to size - 1, so a boat with four crates accepts 0 to 3, and one
    // without crates refuses every index. The check must precede the indexing below, which has no
    // bounds check of its own.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= boat->crates.size()) {
        why = "the boat has no crate " + std::to_string(slotIndex);
        return nullptr;
    }
    CargoCrateState& crate = boat->crates[static_cast<std::size_t>(slotIndex)];
    if (crate.state != state) {
        // The wording covers the two states the handlers ask for, Empty and RewardReady. A caller
        // needing another state would get the message about the reward.
        why = state == Empty ? "the crate is not empty" : "the crate holds no reward";
        return nullptr;
    }
    // The pointer leads into the boat's own vector, so a change through it is a change to the
    // player's state. It holds only until that vector is rebuilt, which is why the handlers finish
    // with the crate before they call Leave or Load.
    return &crate;
}

// All refusals come before Charge, so a refused fill costs nothing. After the charge the crate is
// marked, and either that crate alone is sent or, when it was the last one, the boat leaves and
// the whole board goes out.
void Fill(GameSession& session, const protocol::CargoFillSlotRequestModule& request) {
    const std::string what = "filling " + Crate(request.cargoIndex, request.slotIndex);
    CargoBoatState* boat = nullptr;
    std::string why;
    CargoCrateState* crate = PierCrate(session, request.cargoIndex, request.slotIndex, Empty, boat, why);
    if (crate == nullptr) return Refuse(session, what, why);
    const std::vector<Amount> goods{Amount{crate->descId, crate->amount}};
    std::vector<Amount> paid = goods;
    // With 5 needed and 3 owned, the request is refused unless it allows gems; then Settled gets
    // the full need of 5 and returns what is to be charged instead. With 5 or more owned, the flag
    // is ignored and the goods themselves are charged.
    if (Payment::Owned(session.Player(), crate->descId) < crate->amount) {
        if (!request.substituteWithGems) return Refuse(session, what, "the player lacks " + std::to_string(crate->descId));
        paid = Payment::Settled(session, goods, why);
        // An empty result means the price could not be settled, and `why` then holds the reason
        // for the log.
        if (paid.empty()) return Refuse(session, what, why);
    }
    Payment::Charge(session, paid);
    crate->state = Filled;
    // A filled crate stops asking for help, which also frees the boat's single help request for
    // another of its crates.
    crate->allowHelp = false;
    session.Log(what + " with " + std::to_string(crate->amount) + " of " + std::to_string(crate->descId));
    // The crate just filled is already marked, so it counts here. One crate in any other state
    // keeps the boat at the pier.
    const bool allFilled = std::all_of(boat->crates.begin(), boat->crates.end(),
                                       [](const CargoCrateState& c) { return c.state == Filled; });
    if (!allFilled) return CargoPier::SendCrate(session, *boat, static_cast<std::size_t>(request.slotIndex));
    CargoPier::Leave(session, *boat);
    CargoPier::SendBoard(session);
}

// Asking only sets the crate's flag and sends the crate back; no goods move. The crate must be
// empty, the boat may have one asking crate at a time, and the player needs at least one friend.
void AskForHelp(GameSession& session, const protocol::CargoAskForHelpRequestModule& request) {
    const std::string what = "asking help for " + Crate(request.cargoIndex, request.slotIndex);
    CargoBoatState* boat = nullptr;
    std::string why;
    CargoCrateState* crate = PierCrate(session, request.cargoIndex, request.slotIndex, Empty, boat, why);
    if (crate == nullptr) return Refuse(session, what, why);
    if (std::any_of(boat->crates.begin(), boat->crates.end(), [](const CargoCrateState& c) { return c.allowHelp; }))
        return Refuse(session, what, "another crate of the boat already asks for help");
    if (session.Player().Friends.empty()) return Refuse(session, what, "the player has no friends to ask");
    crate->allowHelp = true;
    CargoPier::SendCrate(session, *boat, static_cast<std::size_t>(request.slotIndex));
    session.Log(what + ": the friends are asked");
}

// The new balance is sent, not the amount added, so it must be called after the wallet has
// changed.
void SendBalance(GameSession& session, std::int32_t descId) {
    protocol::CurrencyUpdateResponseModule update;
    update.currency->descId = descId;
    update.currency->amount = static_cast<std::int32_t>(session.Player().Balance(descId));
    session.Send(update);
}

// The reward list goes out first, then the new balance or storage, and last the crate or the
// board. The state check in PierCrate keeps a crate from paying twice, since a collected one is no
// longer RewardReady.
void Collect(GameSession& session, const protocol::CargoCollectRewardRequestModule& request) {
    const std::string what = "collecting " + Crate(request.cargoIndex, request.slotIndex);
    CargoBoatState* boat = nullptr;
    std::string why;
    CargoCrateState* crate = PierCrate(session, request.cargoIndex, request.slotIndex, RewardReady, boat, why);
    if (crate == nullptr) return Refuse(session, what, why);
    PlayerState& player = session.Player();
    // Currency goes to the wallet and takes no storage room, so a full storage blocks goods only.
    // The check stands before the reward message, because nothing below takes that message back.
    const bool currency = session.World().Records().TypeOf(crate->descId) == "Tolvan.CurrencyDesc";
    if (!currency && !player.StorageFits(crate->amount)) return Refuse(session, what, "the storage is full");
    protocol::RewardListResponseModule rewards;
    rewards.effectDataDescId = -1;
    rewards.sourceObjectId = -1;
    // Boat and crate are packed into one number: boat 2, crate 1 gives 21. The tens and units stay
    // apart only while crate indexes are below 10, and the result has to fit a signed byte, at
    // most 127.
    rewards.slotIndex = static_cast<std::int8_t>(request.cargoIndex * 10 + request.slotIndex);
    rewards.data.emplace_back(crate->amount, 0, crate->descId);
    session.Send(rewards);
    if (currency) {
        player.Wallet[crate->descId] += crate->amount;
        SendBalance(session, crate->descId);
    } else {
        player.Storage[crate->descId] += crate->amount;
        Payment::SendStorage(session);
    }
    crate->state = RewardCollected;
    session.Log(what + ": " + std::to_string(crate->amount) + " of " + std::to_string(crate->descId));
    // Crates may be collected in any order. With states 3, 3, 2 only the changed crate is sent;
    // once the last one is 3 as well, the boat is reloaded.
    const bool allCollected = std::all_of(boat->crates.begin(), boat->crates.end(),
                                          [](const CargoCrateState& c) { return c.state == RewardCollected; });
    if (!allCollected) return CargoPier::SendCrate(session, *boat, static_cast<std::size_t>(request.slotIndex));
    // Emptied, the boat is loaded anew and plays its restart.
    CargoPier::Load(session, *boat);
    boat->animationStarted = false;
    CargoPier::SendBoard(session);
}

// The price is taken from the travel time left at this moment, so a nearly finished trip is priced
// by its short remainder. Settling first gives a boat that has already arrived its rewards, and it
// is then refused without a charge.
void SkipTimer(GameSession& session, const protocol::CargoSkipTimerRequestModule& request) {
    const std::string what = "skipping the travel of boat " + std::to_string(request.cargoIndex);
    CargoPier::SettleReturns(session);
    CargoBoatState* boat = CargoPier::Boat(session, request.cargoIndex);
    if (boat == nullptr) return Refuse(session, what, "there is no such boat");
    const std::int64_t left = boat->returnTime - session.Now();
    if (left <= 0) return Refuse(session, what, "the boat is at the pier");
    const std::int32_t cost = Payment::SkipCost(session, CargoPier::SkipTable, left);
    const std::vector<Amount> price{Amount{Payment::Gems, cost}};
    if (!session.Player().CanAfford(price)) return Refuse(session, what, "the player has too few gems");
    Payment::Charge(session, price);
    // Moving the return time to now makes the boat count as arrived. Returns are then settled a
    // second time so that the board sent next already shows its rewards.
    boat->returnTime = session.Now();
    CargoPier::SettleReturns(session);
    CargoPier::SendBoard(session);
    session.Log(what + " for " + std::to_string(cost) + " gems");
}

void Buy(GameSession& session, const protocol::CargoBuyRequestModule& request) {
    const std::string what = "buying boat " + std::to_string(request.cargoIndex);
    // Refusing an owned index keeps the player's list to one boat per index bought here.
    if (CargoPier::Boat(session, request.cargoIndex) != nullptr) return Refuse(session, what, "the boat is owned");
    const std::int32_t descId = CargoPier::BoatDescOf(session, request.cargoIndex);
    const nlohmann::json* record = session.World().Records().Find(descId);
    if (record == nullptr) return Refuse(session, what, "the pier has no such position");
    // A level equal to the unlock level is enough: at unlockLevel 12, level 11 is refused and 12
    // passes. A record without the field asks for level 0.
    if (session.Player().Level < record->value("unlockLevel", 0))
        return Refuse(session, what, "the boat needs level " + std::to_string(record->value("unlockLevel", 0)));
    std::vector<Amount> price;
    for (const nlohmann::json& entry : record->value("unlockPrice", nlohmann::json::object()).value("entries", nlohmann::json::array()))
        price.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    std::string why;
    // A free boat skips Settled, whose empty result would otherwise look like a failure to pay.
    // The refusal below therefore needs both a price and an empty settlement.
    const std::vector<Amount> settled = price.empty() ? price : Payment::Settled(session, price, why);
    if (!price.empty() && settled.empty()) return Refuse(session, what, why);
    Payment::Charge(session, settled);
    CargoBoatState boat;
    boat.cargoIndex = request.cargoIndex;
    boat.descId = descId;
    // The boat is loaded while still a local, so it enters the player's list complete. The
    // push_back may move the list's other boats, so no pointer to one may be kept across it.
    CargoPier::Load(session, boat);
    session.Player().CargoBoats.push_back(std::move(boat));
    CargoPier::SendBoard(session);
    session.Log(what + ": unlocked");
}

void AnimationStarted(GameSession& session, const protocol::CargoSetAnimationStartedRequestModule& request) {
    CargoBoatState* boat = CargoPier::Boat(session, request.cargoIndex);
    if (boat == nullptr) return Refuse(session, "the arrival of boat " + std::to_string(request.cargoIndex), "there is no such boat");
    // Read before SettleReturns, which can turn Filled into RewardReady; afterwards it could not
    // be told whether the boat came back during this request. The empty check guards front() here
    // and, through wasLoaded, in the test below.
    const bool wasLoaded = !boat->crates.empty() && boat->crates.front().state == Filled;
    CargoPier::SettleReturns(session);
    // A boat that has just come back shows its rewards first; its arrival is confirmed then.
    if (wasLoaded && boat->crates.front().state == RewardReady) return CargoPier::SendBoard(session);
    boat->animationStarted = true;
    session.Send(protocol::CargoSetAnimationStartedResponseModule(request.cargoIndex));
}

}  // namespace

// Two requests change no state here: a friend's crate is refused with the player's own board sent
// back, and the notice that help was seen is only logged.
void RegisterCargoRules(RuleTable& table) {
    table.Add<protocol::CargoFillSlotRequestModule>(&Fill);
    table.Add<protocol::CargoFillSlotFromFriendRequestModule>(
        [](GameSession& session, const protocol::CargoFillSlotFromFriendRequestModule& r) {
            Refuse(session, "filling " + Crate(r.cargoIndex, r.slotIndex) + " of player " + std::to_string(r.ownerId),
                   "this server keeps no other player's pier");
        });
    table.Add<protocol::CargoAskForHelpRequestModule>(&AskForHelp);
    table.Add<protocol::CargoCollectRewardRequestModule>(&Collect);
    table.Add<protocol::CargoFriendHelpSeenRequestModule>(
        [](GameSession& session, const protocol::CargoFriendHelpSeenRequestModule& r) {
            session.Log("the help on boat " + std::to_string(r.cargoIndex) + " is seen");
        });
    table.Add<protocol::CargoSkipTimerRequestModule>(&SkipTimer);
    table.Add<protocol::CargoBuyRequestModule>(&Buy);
    table.Add<protocol::CargoSetAnimationStartedRequestModule>(&AnimationStarted);
}

}  // namespace tolvan::testserver
