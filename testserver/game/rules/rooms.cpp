// Room decorations of the house: buying one charges its record's price once (a second
// purchase of an owned decoration charges nothing), the grown unlock inventory follows;
// a room takes only decorations the player owns or that the room shows already, each in the
// slot of its type; what a change takes down stays the player's. A refused change resyncs the room with the
// server's decorations, so the client's preview does not stay.

#include <string>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/RoomCustomizationApplyRequestModule.h"
#include "protocol/RoomCustomizationBuyRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/SceneLoader.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

enum RoomDecoType { Wall = 0, Floor = 1, Background = 2, Door = 3 };

void Buy(GameSession& session, const protocol::RoomCustomizationBuyRequestModule& request) {
    const std::int32_t descId = request.descId;
    const nlohmann::json* record = session.World().Records().Find(descId);
    PlayerState& player = session.Player();
    if (record == nullptr || record->value("$type", "") != "Tolvan.RoomDecoDesc") {
        session.Log("decoration purchase refused: " + std::to_string(descId) + " is no room decoration");
        return;
    }
    if (player.OwnedDecorations.count(descId) != 0) {
        session.Log("decoration purchase of " + std::to_string(descId) + " repeated: owned already, nothing charged");
        return;
    }
    const std::vector<Amount> price = DesignRecords::Price(*record, "cost");
    if (!player.Charge(price)) {
        session.Log("decoration purchase refused: the player cannot afford " + std::to_string(descId));
        return;
    }
    player.OwnedDecorations.insert(descId);
    for (const Amount& part : price) {
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = part.descId;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(part.descId));
        session.Send(wallet);
    }
    // The grown unlock inventory follows the payment on the session's next update.
    session.Later(0, [&session] { session.Send(SceneLoader::UnlockInventory(session.Player())); });
    session.Log("decoration " + std::to_string(descId) + " bought");
}

// Why the decoration may not go into that slot, empty when it may.
std::string SlotObstacle(GameSession& session, std::int32_t descId, RoomDecoType slot, std::int32_t current) {
    if (descId == current) return {};
    const nlohmann::json* record = session.World().Records().Find(descId);
    if (record == nullptr || record->value("$type", "") != "Tolvan.RoomDecoDesc")
        return std::to_string(descId) + " is no room decoration";
    if (record->value("roomDecoType", -1) != slot) return std::to_string(descId) + " does not fit that slot";
    if (session.Player().OwnedDecorations.count(descId) == 0) return std::to_string(descId) + " is not the player's";
    return {};
}

void Apply(GameSession& session, const protocol::RoomCustomizationApplyRequestModule& request) {
    const SceneObject* room = session.Scene().Find(request.objId);
    PlayerState& player = session.Player();
    if (room == nullptr || room->kind != "room" || room->ownerId != player.PlayerId || player.Rooms.count(room->descId) == 0) {
        session.Log("room change refused: object " + std::to_string(request.objId) + " is no room of the player's");
        return;
    }
    RoomDecor& decor = player.Rooms[room->descId];
    std::string why;
    const struct {
        std::int32_t asked;
        RoomDecoType slot;
        std::int32_t current;
    } slots[] = {{request.wallDescId, Wall, decor.wall},
                 {request.floorDescId, Floor, decor.floor},
                 {request.backgroundDescId, Background, decor.background},
                 {request.doorDescId, Door, decor.door}};
    for (const auto& slot : slots)
        if (why.empty()) why = SlotObstacle(session, slot.asked, slot.slot, slot.current);
    if (why.empty()) {
        // What comes off the walls stays the player's.
        player.OwnedDecorations.insert({decor.wall, decor.floor, decor.background, decor.door});
        decor.wall = request.wallDescId;
        decor.floor = request.floorDescId;
        decor.background = request.backgroundDescId;
        decor.door = request.doorDescId;
    }
    session.Send(SceneLoader::RoomState(room->objId, room->descId, room->walk.PositionAt(session.Now()), decor));
    session.Log(why.empty() ? "room " + std::to_string(room->objId) + " redecorated" : "room change refused: " + why);
}

}  // namespace

void RegisterRoomRules(RuleTable& table) {
    table.Add<protocol::RoomCustomizationBuyRequestModule>(&Buy);
    table.Add<protocol::RoomCustomizationApplyRequestModule>(&Apply);
}

}  // namespace tolvan::testserver
