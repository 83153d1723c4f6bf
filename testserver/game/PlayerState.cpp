/*
 * Does the arithmetic of the player's goods and energy. Charge asks CanAfford before it changes
 * anything, and both look in the wallet before the storage. Energy is not ticked: EnergyAt works
 * out the points from the time since lastRestore, and RestoreEnergy and SpendEnergy write them
 * down, moving lastRestore along so that no interval counts twice.
 */
#include "testserver/game/PlayerState.h"

#include <algorithm>

namespace tolvan::testserver {

std::int64_t PlayerState::Balance(std::int32_t currencyDescId) const {
    const auto it = Wallet.find(currencyDescId);
    return it != Wallet.end() ? it->second : 0;
}

bool PlayerState::CanAfford(const std::vector<Amount>& price) const {
    // One price may name a currency twice; the parts add up.
    std::map<std::int32_t, std::int64_t> needed;
    for (const Amount& part : price) needed[part.descId] += part.amount;
    return std::all_of(needed.begin(), needed.end(), [this](const auto& part) {
        const auto item = Storage.find(part.first);
        const std::int64_t have = Wallet.count(part.first) != 0 ? Balance(part.first)
                                  : item != Storage.end() ? item->second
                                                          : 0;
        return have >= part.second;
    });
}

bool PlayerState::Charge(const std::vector<Amount>& price) {
    // Checked as a whole first, so that a price short in its second part has not already taken the
    // first.
    if (!CanAfford(price)) return false;
    for (const Amount& part : price) {
        if (Wallet.count(part.descId) != 0) {
            Wallet[part.descId] -= part.amount;
        } else if ((Storage[part.descId] -= part.amount) == 0) {
            Storage.erase(part.descId);
        }
    }
    return true;
}

int PlayerState::StorageUsed() const {
    int used = 0;
    for (const auto& [desc, amount] : Storage) used += amount;
    return used;
}

int PlayerState::EnergyAt(std::int64_t now) const {
    // A bar at or above max comes back unchanged, so energy over the maximum is not cut down to
    // it.
    if (Energy.restoreIntervalMs <= 0 || Energy.current >= Energy.max || now <= Energy.lastRestore)
        return Energy.current;
    const std::int64_t restored = (now - Energy.lastRestore) / Energy.restoreIntervalMs;
    return static_cast<int>(std::min<std::int64_t>(Energy.max, Energy.current + restored));
}

int PlayerState::RestoreEnergy(std::int64_t now) {
    const int available = EnergyAt(now);
    const int restored = available - Energy.current;
    if (restored <= 0) return 0;
    // Moves on by whole intervals: at 60000 ms each with 150000 ms gone, 2 points are booked and
    // 30000 ms stay on the clock.
    Energy.lastRestore += restored * Energy.restoreIntervalMs;
    // A full bar starts the clock anew when it is next spent from.
    if (available >= Energy.max) Energy.lastRestore = now;
    Energy.current = available;
    return restored;
}

bool PlayerState::SpendEnergy(int points, std::int64_t now) {
    const int available = EnergyAt(now);
    // Refused before anything is booked, so a failed call leaves current and lastRestore as they
    // were.
    if (available < points) return false;
    if (available != Energy.current) {
        // The restore clock keeps the part of an interval already run.
        const std::int64_t restored = available - Energy.current;
        Energy.lastRestore += restored * Energy.restoreIntervalMs;
    }
    if (Energy.current >= Energy.max || available >= Energy.max) Energy.lastRestore = now;
    Energy.current = available - points;
    return true;
}

}  // namespace tolvan::testserver
