#pragma once

#include <cstdint>
#include <string>

#include "avatars/records/CharacterPartSelection.h"
#include "protocol/FriendModule.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// The built-in friend every player has.
class FakeFriendConfigDesc : public ObjDesc {
public:
    static constexpr int64_t FakeFriendPlayerId = -2;

    float giftBackChance = 0.0f;
    int32_t delayGiftBack = 0;
    int32_t cooldownGifting = 0;
    int32_t cooldownFertilize = 0;
    int32_t unlockLevel = 0;
    int32_t unlockMailDescId = 0;
    int32_t level = 0;
    CharacterPartSelection appearance;

    std::string FakeFriendName() const;
    // The friend record that lets the fake friend appear in friend lists: always online,
    // on its farm, player id -2.
    protocol::FriendModule ToFriendModule() const;
};

}  // namespace tolvan
