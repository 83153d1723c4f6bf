#include "social/FriendBase.h"

#include <algorithm>
#include <utility>

#include "engine/app/Log.h"

namespace tolvan {

FriendBase::FriendBase(int64_t playerId, std::string name, const protocol::CharacterPartSelectionModule& appearance) {
    Data.playerId = playerId;
    Data.name = std::move(name);
    Data.appearance = appearance;
}

void FriendBase::Update(const protocol::FriendModule& module) {
    const bool blocked = FarmJoinBlocked;
    Data = module;
    FarmJoinBlocked = blocked;
    const std::size_t ids = module.cargoRequestDescId.size();
    const std::size_t amounts = module.cargoRequestAmount.size();
    // The two arrays pair by index; a request without its amount (or the reverse) would
    // read past the shorter one, so only the pairs both name are kept.
    if (ids != amounts) {
        engine::Debug::LogError("FriendBase.Update: player " + std::to_string(module.playerId) + " sent " +
                                std::to_string(ids) + " cargo requests with " + std::to_string(amounts) +
                                " amounts; the unpaired ones are left out");
    }
    cargoRequests.clear();
    for (std::size_t i = 0; i < std::min(ids, amounts); ++i)
        cargoRequests.emplace_back(module.cargoRequestDescId[i], module.cargoRequestAmount[i]);
}

std::string FriendBase::ToString() const {
    return "Friend(PlayerId=" + std::to_string(Data.playerId) + ", Name=" + Data.name +
           ", State=" + std::string(protocol::enumName(Data.state)) + ", TimeStamp=" + std::to_string(Data.timestamp) +
           ")";
}

}  // namespace tolvan
