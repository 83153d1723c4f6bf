/*
 * Keeps the player's gifts in GiftsWaiting and shows a limited number of them as objects in the
 * scene. Place appends a gift and spawns it when the player is home and the limit leaves room;
 * SpawnWaiting drops expired gifts from the list and fills free room; Claim draws a reward, pays
 * it out, removes the gift with its object and calls SpawnWaiting for the next one. An object id
 * is derived from the gift id, which ties list and scene together. Start has to run before expiry
 * is judged, because scenario gifts begin with a sentAt of 0.
 */
#include "testserver/game/FarmGifts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "protocol/GiftObjectSpawnModule.h"
#include "protocol/GiftReceivedResponseModule.h"
#include "protocol/GiftRewardResponseModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/Friends.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Gifting.h"
#include "testserver/game/Payment.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/ShopGrants.h"

namespace tolvan::testserver {

namespace {

constexpr const char* kGiftKind = "gift";

// The empty object lets callers read with defaults when there is no gifting record: an expireTime
// of 0 then means no expiry, a spawnLimit of 0 that nothing is spawned. It is static because a
// reference to it is returned.
const nlohmann::json& Config(GameSession& session) {
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json* record = session.World().Records().Find(Gifting::GiftingConfigDescId);
    return record != nullptr ? *record : none;
}

// The end itself counts as expired: sent at 1,000 with an expireTime of 5,000, a gift is over at
// 6,000. Zero or less switches expiry off.
bool Expired(GameSession& session, const GiftState& gift) {
    const std::int64_t expireMs = Config(session).value("expireTime", std::int64_t{0});
    return expireMs > 0 && session.Now() >= gift.sentAt + expireMs;
}

std::int32_t ObjectOf(const GiftState& gift) { return FarmGifts::FirstGiftObjectId + gift.giftId; }

// One row of the pool that applies to the player's level, by weight, at an amount between its
// least and its most; nothing when no row applies.
std::optional<Amount> Draw(GameSession& session, std::int32_t poolDescId) {
    const nlohmann::json* pool = session.World().Records().Find(poolDescId);
    if (pool == nullptr) return std::nullopt;
    const int level = session.Player().Level;
    std::vector<const nlohmann::json*> rows;
    float total = 0.0f;
    // The rows below are pointers into this copy, so it has to live, unchanged, until the chosen
    // row has been read.
    const nlohmann::json entries = pool->value("entries", nlohmann::json::array());
    for (const nlohmann::json& entry : entries) {
        if (level < entry.value("minLevel", 0) || level > entry.value("maxLevel", 0) || entry.value("weight", 0.0f) <= 0.0f)
            continue;
        rows.push_back(&entry);
        total += entry.value("weight", 0.0f);
    }
    if (rows.empty()) return std::nullopt;
    // Weights 1 and 3 make a total of 4: a pick of 0.5 drops below 0 at the first row, while 2.5
    // leaves 1.5 and then -1.5, so the second row is chosen.
    float pick = session.Random().Between(0.0f, total);
    // The last row is the fallback when float rounding, or a pick equal to the total, leaves the
    // pick at 0 or above after the whole loop.
    const nlohmann::json* chosen = rows.back();
    for (const nlohmann::json* row : rows) {
        pick -= row->value("weight", 0.0f);
        if (pick < 0.0f) {
            chosen = row;
            break;
        }
    }
    const int least = chosen->value("minAmount", 0);
    // Raising the upper end to the lower keeps the argument of Below at 1 or more when a row's
    // maxAmount is under its minAmount.
    const int most = std::max(least, chosen->value("maxAmount", least));
    return Amount{chosen->value("descId", 0), least + session.Random().Below(most - least + 1)};
}

}  // namespace

void FarmGifts::Start(GameSession& session) {
    // Only a time of 0 is filled in, so a gift that already has its time keeps it.
    for (GiftState& gift : session.Player().GiftsWaiting)
        if (gift.sentAt == 0) gift.sentAt = session.Now();
}

bool FarmGifts::IsOnOwnFarm(GameSession& session) {
    const SceneObject* scene = session.Scene().Find(session.World().Scenario().SceneObjectId());
    const ScenarioScene* data = session.World().Scenario().ForScene(session.Scene().SceneDescId());
    // The owner check is what tells the player's farm from a farm scene that belongs to someone
    // else.
    return scene != nullptr && data != nullptr && data->kind == "farm" && scene->ownerId == session.Player().PlayerId;
}

int FarmGifts::Spawned(GameSession& session) {
    int count = 0;
    for (const std::int32_t objId : session.Scene().Order())
        if (const SceneObject* object = session.Scene().Find(objId); object != nullptr && object->kind == kGiftKind) ++count;
    return count;
}

bool FarmGifts::Place(GameSession& session, std::int64_t sourcePlayerId, const Point& at) {
    PlayerState& player = session.Player();
    const bool friendly = sourcePlayerId == Gifting::FakeFriendId ||
                          std::find(player.Friends.begin(), player.Friends.end(), sourcePlayerId) != player.Friends.end();
    if (!friendly) {
        session.Log("gift from player " + std::to_string(sourcePlayerId) + " not laid: no friend of the player");
        return false;
    }
    // The counter moves on with each gift, so a claimed gift's id is not handed out again and the
    // object ids built from it stay distinct.
    player.GiftsWaiting.push_back(GiftState{player.NextGiftId++, sourcePlayerId, at.x, at.y, at.z, session.Now()});
    // This refers into the vector, so nothing may be added to or erased from GiftsWaiting until
    // Spawn has returned.
    const GiftState& gift = player.GiftsWaiting.back();
    session.Log("gift " + std::to_string(gift.giftId) + " from player " + std::to_string(sourcePlayerId) +
                " waits on the player's farm");
    // Away from the farm the gift is stored and counts as placed; SpawnWaiting can show it later.
    if (!IsOnOwnFarm(session)) return true;
    session.Send(protocol::GiftReceivedResponseModule(sourcePlayerId));
    if (Spawned(session) < Config(session).value("spawnLimit", 0)) Spawn(session, gift);
    return true;
}

void FarmGifts::ScheduleGiftBack(GameSession& session, std::int64_t friendId) {
    // The spot is picked when the delay ends, so gifts that arrived meanwhile are taken into
    // account. The session is held by reference and must outlive the scheduled call.
    session.Later(GiftBackDelayMs, [&session, friendId] { Place(session, friendId, FreeSpot(session)); });
}

Point FarmGifts::FreeSpot(GameSession& session) {
    // Between the farm's filler cells, ring by ring around the farmer's start.
    const std::vector<GiftState>& waiting = session.Player().GiftsWaiting;
    // Each ring offers four corners, at 0.75, 2.25, 3.75 and so on along both axes. The loop ends
    // because a finite list can block only finitely many corners.
    for (int ring = 0;; ++ring) {
        const float far = 0.75f + 1.5f * static_cast<float>(ring);
        for (const Point& spot : {Point{-far, 0.0f, far}, Point{far, 0.0f, far}, Point{-far, 0.0f, -far}, Point{far, 0.0f, -far}}) {
            const bool taken = std::any_of(waiting.begin(), waiting.end(), [&](const GiftState& gift) {
                return Distance(Point{gift.x, gift.y, gift.z}, spot) < 0.1f;
            });
            if (!taken) return spot;
        }
    }
}

void FarmGifts::SpawnWaiting(GameSession& session) {
    std::vector<GiftState>& waiting = session.Player().GiftsWaiting;
    std::erase_if(waiting, [&](const GiftState& gift) {
        if (!Expired(session, gift)) return false;
        session.Log("gift " + std::to_string(gift.giftId) + " expired unclaimed");
        return true;
    });
    const int limit = Config(session).value("spawnLimit", 0);
    for (const GiftState& gift : waiting) {
        if (Spawned(session) >= limit) break;
        // A gift that already has its object is skipped, so the method can run again, as it does
        // after a claim, without laying one twice.
        if (session.Scene().Find(ObjectOf(gift)) == nullptr) Spawn(session, gift);
    }
}

void FarmGifts::Spawn(GameSession& session, const GiftState& gift) {
    std::string name;
    protocol::CharacterPartSelectionModule looks;
    // The fake friend's name is the client's own text; a friend's name and looks are the server's.
    if (gift.sourcePlayerId != Gifting::FakeFriendId) {
        const protocol::FriendModule record = Friends::Record(session, gift.sourcePlayerId);
        name = record.name;
        if (record.appearance) looks = *record.appearance;
    }
    const Point at{gift.x, gift.y, gift.z};
    const std::int32_t objId = ObjectOf(gift);
    session.Send(protocol::GiftObjectSpawnModule(objId, GiftObjectDescId, protocol::Vector3fModule(0.0f, 0.0f, 0.0f),
                                                 protocol::Vector3fModule(at.x, at.y, at.z),
                                                 protocol::Vector3fModule(1.0f, 1.0f, 1.0f), gift.giftId, name, looks,
                                                 gift.sourcePlayerId));
    // Spawned counts these scene entries and SpawnWaiting looks them up, so with the message alone
    // the gift would be laid again.
    session.Scene().Add(SceneObject{objId, GiftObjectDescId, kGiftKind, session.Player().PlayerId, ActorWalk(at), 0.4f});
    session.Log("gift " + std::to_string(gift.giftId) + " lies on the farm as object " + std::to_string(objId));
}

void FarmGifts::Claim(GameSession& session, std::int32_t giftId) {
    PlayerState& player = session.Player();
    const std::string what = "gift claim refused: ";
    const auto it = std::find_if(player.GiftsWaiting.begin(), player.GiftsWaiting.end(),
                                 [&](const GiftState& gift) { return gift.giftId == giftId; });
    if (it == player.GiftsWaiting.end()) return session.Log(what + "no gift " + std::to_string(giftId) + " on the farm");
    if (!IsOnOwnFarm(session)) return session.Log(what + "the player is not on its farm");
    if (Expired(session, *it)) return session.Log(what + "gift " + std::to_string(giftId) + " has expired");
    // The draw comes before the storage check because that check needs the drawn amount; a refusal
    // up to this point leaves the gift on the farm.
    const std::optional<Amount> reward = Draw(session, Gifting::RewardPool(session));
    if (!reward) return session.Log(what + "no reward pool for level " + std::to_string(player.Level));
    const bool currency = session.World().Records().TypeOf(reward->descId) == "Tolvan.CurrencyDesc";
    // Currency goes into the wallet and takes no storage, so only other rewards need room.
    if (!currency && !player.StorageFits(reward->amount)) return session.Log(what + "the storage is full");

    // Copied because the erase invalidates the iterator, while the id and the sender are still
    // needed below.
    const GiftState gift = *it;
    player.GiftsWaiting.erase(it);
    if (currency) player.Wallet[reward->descId] += reward->amount;
    else player.Storage[reward->descId] += reward->amount;
    session.Send(protocol::ObjectRemoveModule(ObjectOf(gift), protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
    // The object has to be gone before SpawnWaiting runs, which counts the scene's gifts against
    // the limit.
    session.Scene().Remove(ObjectOf(gift));
    session.Send(protocol::GiftRewardResponseModule(giftId, {protocol::DescAmountModule(reward->descId, reward->amount)}));
    if (currency) ShopGrants::SendBalances(session);
    else Payment::SendStorage(session);
    session.Log("gift " + std::to_string(giftId) + " from player " + std::to_string(gift.sourcePlayerId) + " claimed: " +
                std::to_string(reward->amount) + " of " + std::to_string(reward->descId));
    // Room for a gift that waited.
    SpawnWaiting(session);
}

}  // namespace tolvan::testserver
