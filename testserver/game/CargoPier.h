#pragma once

// The farm's cargo pier as this server keeps it: three boat positions from the pier's
// record, the first boat given at the first farm load, the others bought by level and
// price. A boat's crates come from the crate record in turn; when every crate is filled the
// boat leaves for its record's travel time at the player's level, and back at the pier its
// crates pay their rewards one by one. The clock is looked at on every cargo request.

#include <cstdint>
#include <string>

#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class CargoPier {
public:
    static constexpr std::int32_t PierDescId = 560001;
    static constexpr std::int32_t CratesDescId = 562001;
    static constexpr std::int32_t SkipTable = 140006;
    static constexpr std::int32_t CratesPerBoat = 3;

    // Gives the first boat once.
    static void Ensure(GameSession& session);
    static void SendBoard(GameSession& session);
    static void SendCrate(GameSession& session, const CargoBoatState& boat, std::size_t crateIndex);
    // Boats whose travel ended come back with their crates' rewards.
    static void SettleReturns(GameSession& session);
    // The boat at that position; null when it is locked.
    static CargoBoatState* Boat(GameSession& session, std::int32_t cargoIndex);
    // A new loading of crates.
    static void Load(GameSession& session, CargoBoatState& boat);
    // All crates filled: the boat leaves for its travel time.
    static void Leave(GameSession& session, CargoBoatState& boat);
    // The boat record of a pier position; 0 when the pier has none.
    static std::int32_t BoatDescOf(GameSession& session, std::int32_t cargoIndex);
    static std::int64_t TravelMs(GameSession& session, std::int32_t boatDescId);
};

}  // namespace tolvan::testserver
