#pragma once

// One player as the friend lists know it: a friend, a recent or found player, an invite
// received or sent. The server's record is kept as it came (`Data`); the cargo requests are
// paired from its two arrays once, on every update.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CharacterPartSelectionModule.h"
#include "protocol/FriendModule.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class FriendBase {
public:
    virtual ~FriendBase() = default;

    int64_t PlayerId() const { return Data.playerId; }
    const std::string& Name() const { return Data.name; }
    int32_t Level() const { return Data.level; }
    protocol::FriendModule::State State() const { return Data.state; }
    // Friends and recent players: last online; received invites: when the invite came.
    int64_t Timestamp() const { return Data.timestamp; }
    const protocol::Nested<protocol::CharacterPartSelectionModule>& Appearance() const { return Data.appearance; }
    // Whether the server sent an appearance to draw the portrait from.
    bool HasAppearance() const { return !Data.appearance.empty(); }
    // Not yet marked as seen by the player.
    bool IsNew() const { return Data.isNew; }
    protocol::SceneType SceneType() const { return Data.sceneType; }
    // The player's open requests for help with cargo crates, in the server's order.
    const std::vector<DescAmount>& CargoRequests() const { return cargoRequests; }

    // Takes the server's record; `FarmJoinBlocked` stays as it was.
    void Update(const protocol::FriendModule& module);
    // "Friend(PlayerId=…, Name=…, State=…, TimeStamp=…)" for the log.
    std::string ToString() const;

    protocol::FriendModule Data;
    // Set when the server refused a visit to this player's farm; the server never sends it.
    bool FarmJoinBlocked = false;

protected:
    FriendBase() = default;
    explicit FriendBase(const protocol::FriendModule& module) { Update(module); }
    // A player known only by what the caller has at hand (an invite just sent).
    FriendBase(int64_t playerId, std::string name, const protocol::CharacterPartSelectionModule& appearance);
    FriendBase(const FriendBase&) = default;
    FriendBase& operator=(const FriendBase&) = default;

private:
    std::vector<DescAmount> cargoRequests;
};

// A friend, a recent player or a found player.
class Friend : public FriendBase {
public:
    Friend() = default;
    explicit Friend(const protocol::FriendModule& module) : FriendBase(module) {}
    Friend(int64_t playerId, std::string name, const protocol::CharacterPartSelectionModule& appearance)
        : FriendBase(playerId, std::move(name), appearance) {}
    // The same player, seen as a friend (a toast about an invite shows its player).
    explicit Friend(const FriendBase& other) : FriendBase(other) {}

    int64_t LastOnline() const { return Timestamp(); }
};

// An invite the player received and has not answered yet.
class FriendInvite : public FriendBase {
public:
    FriendInvite() = default;
    explicit FriendInvite(const protocol::FriendModule& module) : FriendBase(module) {}
    FriendInvite(int64_t playerId, std::string name, const protocol::CharacterPartSelectionModule& appearance)
        : FriendBase(playerId, std::move(name), appearance) {}

    int64_t Received() const { return Timestamp(); }
};

}  // namespace tolvan
