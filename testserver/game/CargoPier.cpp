/*
 * Takes a player's cargo boats through their round: a boat is loaded with crates, leaves, and
 * comes back with rewards in place of its cargo. The boats are kept in the player's state, while
 * what they carry and how long they travel come from the world's records. No timer runs here: a
 * return takes effect when SettleReturns is next called. The two Send methods only copy the state
 * into messages, so they must follow the change they report.
 */
#include "testserver/game/CargoPier.h"

#include <algorithm>

#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

namespace {

// Kept in the crate as a plain number and cast to the protocol's CargoState in CrateModule, so the
// two numberings must agree.
constexpr std::int16_t RewardReady = 2;

protocol::CargoEntryModule CrateModule(const CargoCrateState& crate) {
    protocol::CargoEntryModule module;
    module.cargoEntryDescId = CargoPier::CratesDescId;
    module.cargoEntryIndex = crate.entryIndex;
    module.descId = crate.descId;
    module.amount = crate.amount;
    module.state = static_cast<protocol::CargoEntryModule::CargoState>(crate.state);
    module.allowHelp = crate.allowHelp;
    module.helpedBy = -1;
    module.helpedByPlayerAppearance = nullptr;
    return module;
}

}  // namespace

void CargoPier::Ensure(GameSession& session) {
    PlayerState& player = session.Player();
    // The flag, not the list of boats, decides: the first boat is given once per player, and later
    // calls do nothing.
    if (player.CargoPierGiven) return;
    player.CargoPierGiven = true;
    CargoBoatState boat;
    boat.cargoIndex = 0;
    boat.descId = BoatDescOf(session, 0);
    boat.animationStarted = true;
    Load(session, boat);
    player.CargoBoats.push_back(std::move(boat));
}

std::int32_t CargoPier::BoatDescOf(GameSession& session, std::int32_t cargoIndex) {
    const nlohmann::json* pier = session.World().Records().Find(PierDescId);
    if (pier == nullptr) return 0;
    const nlohmann::json boats = pier->value("cargoDescIds", nlohmann::json::array());
    // An index outside the list gives 0, as a missing pier record does.
    return cargoIndex >= 0 && static_cast<std::size_t>(cargoIndex) < boats.size() ? boats[cargoIndex].get<std::int32_t>() : 0;
}

std::int64_t CargoPier::TravelMs(GameSession& session, std::int32_t boatDescId) {
    const nlohmann::json* boat = session.World().Records().Find(boatDescId);
    if (boat == nullptr) return 0;
    std::int64_t minutes = 0;
    const nlohmann::json steps = boat->value("returnTimer", nlohmann::json::object()).value("values", nlohmann::json::array());
    for (const nlohmann::json& step : steps)
        if (step.value("level", 0) <= session.Player().Level) minutes = step.value("value", 0);
    return minutes * 60000;
}

void CargoPier::Load(GameSession& session, CargoBoatState& boat) {
    const nlohmann::json* record = session.World().Records().Find(CratesDescId);
    const nlohmann::json entries = record != nullptr ? record->value("entries", nlohmann::json::array()) : nlohmann::json::array();
    boat.crates.clear();
    // The check for an empty list also keeps the remainder below from dividing by zero; the boat
    // then has no crates.
    for (std::int32_t i = 0; i < CratesPerBoat && !entries.empty(); ++i) {
        // Crates take consecutive entries and start over at the end of the list. With 4 entries,
        // cycle 2 and cargo index 1, the first crate gets entry 3 and a second one entry 0.
        const auto entryIndex = static_cast<std::size_t>(boat.cycle + boat.cargoIndex + i) % entries.size();
        CargoCrateState crate;
        crate.entryIndex = static_cast<std::int32_t>(entryIndex);
        crate.descId = entries[entryIndex].value("descId", 0);
        crate.amount = entries[entryIndex].value("amount", 0);
        boat.crates.push_back(crate);
    }
    // Makes the next load start one entry further on.
    ++boat.cycle;
}

void CargoPier::Leave(GameSession& session, CargoBoatState& boat) {
    boat.returnTime = session.Now() + TravelMs(session, boat.descId);
    boat.animationStarted = false;
    boat.travelling = true;
    for (CargoCrateState& crate : boat.crates) crate.allowHelp = false;
    session.Log("cargo boat " + std::to_string(boat.cargoIndex) + " leaves, back in " +
                std::to_string((boat.returnTime - session.Now()) / 1000) + " s");
}

void CargoPier::SettleReturns(GameSession& session) {
    const nlohmann::json* record = session.World().Records().Find(CratesDescId);
    for (CargoBoatState& boat : session.Player().CargoBoats) {
        // A boat due exactly now counts as back. Clearing the travelling flag makes sure each trip
        // is settled once.
        if (!boat.travelling || boat.returnTime > session.Now()) continue;
        boat.travelling = false;
        for (CargoCrateState& crate : boat.crates) {
            // Set before the lookups, so a crate whose entry or rewards cannot be found is still
            // marked and keeps its cargo's desc id and amount.
            crate.state = RewardReady;
            if (record == nullptr) continue;
            const nlohmann::json entries = record->value("entries", nlohmann::json::array());
            if (static_cast<std::size_t>(crate.entryIndex) >= entries.size()) continue;
            const nlohmann::json rewards = entries[crate.entryIndex].value("rewards", nlohmann::json::array());
            if (rewards.empty()) continue;
            crate.descId = rewards.front().value("descId", 0);
            crate.amount = rewards.front().value("amount", 0);
        }
        boat.animationStarted = false;
        session.Log("cargo boat " + std::to_string(boat.cargoIndex) + " is back with its rewards");
    }
}

// The pointer leads into the player's vector, so adding or removing a boat can invalidate it; null
// means no boat has that index.
CargoBoatState* CargoPier::Boat(GameSession& session, std::int32_t cargoIndex) {
    auto& boats = session.Player().CargoBoats;
    auto found = std::find_if(boats.begin(), boats.end(), [&](const CargoBoatState& b) { return b.cargoIndex == cargoIndex; });
    return found != boats.end() ? &*found : nullptr;
}

void CargoPier::SendBoard(GameSession& session) {
    protocol::CargoboardUpdateResponseModule board;
    board.ownerId = session.Player().PlayerId;
    for (const CargoBoatState& boat : session.Player().CargoBoats) {
        protocol::CargoModule module;
        module.descId = boat.descId;
        module.cargoIndex = boat.cargoIndex;
        module.returnTime = boat.returnTime;
        module.animationStarted = boat.animationStarted;
        for (const CargoCrateState& crate : boat.crates) module.slots.push_back(CrateModule(crate));
        board.cargos.push_back(std::move(module));
    }
    session.Send(board);
}

// The crate index is used unchecked, so it must be below the boat's number of crates.
void CargoPier::SendCrate(GameSession& session, const CargoBoatState& boat, std::size_t crateIndex) {
    protocol::CargoEntryUpdateResponseModule update;
    update.cargoIndex = boat.cargoIndex;
    update.ownerId = session.Player().PlayerId;
    update.slotIndex = static_cast<std::int32_t>(crateIndex);
    update.entry = CrateModule(boat.crates[crateIndex]);
    session.Send(update);
}

}  // namespace tolvan::testserver
