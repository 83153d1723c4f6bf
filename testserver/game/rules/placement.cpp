// Placing, moving and stashing buildings. The server keeps its own grid of the scene: the
// tiles of the placeable areas are open ground, every building covers its footprint and
// every other object the tile under it. A placement or move must lie wholly on open ground
// and touch nothing; a placement must stay within the building's limit at the player's
// level and be paid. A refused placement changes nothing; a refused move sends the building
// back where it stood, since the client has already shown it at the new tile.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "protocol/BuildingPlacedResponseModule.h"
#include "protocol/BuildingStashResponseModule.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/MoveBuildingRequestModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "protocol/PlaceBuildingRequestModule.h"
#include "protocol/StashBuildingRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/WireGeometry.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// Answers the place, move and stash requests by working out the covered tiles afresh from the
// scene's objects, so no stored grid has to be kept in step. WhyNot judges a footprint with
// OpenGround and Footprint, and Place and Move change state only after it finds no objection. A
// standing building is held in the scene by position and in the player's Buildings by tile and
// variant, while stashed copies are mere counts per descId. CentreOf and Footprint convert between
// tiles and positions in opposite directions and must be changed together. One tile is 0.7 scene
// units wide.
constexpr float kTile = 0.7f;
// Placed buildings get object ids from here on, one after another.
constexpr std::int32_t kFirstPlacedObjectId = 3900001;

// A block of whole tiles from its lowest corner: x = 3 with w = 2 covers columns 3 and 4, and x +
// w is the first column outside.
struct Rect {
    int x = 0, y = 0, w = 1, h = 1;
    // The comparisons are strict, so neighbours that share only an edge do not overlap: columns
    // 0-1 (x 0, w 2) and column 2 (x 2, w 1) fail at 2 < 2.
    bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    // Equal edges count as inside, so a rectangle lies inside itself.
    bool Inside(const Rect& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
};

// Floor keeps tiles even on both sides of zero: -0.35 / 0.7 is -0.5 and gives tile -1, where a
// plain cast would give 0 and make that tile twice as wide.
int TileOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kTile)); }

// Returns only a size, with the corner left at 0, 0 for the caller to fill in. No value means the
// variant is not listed or its size is not a pair; Place and Move refuse then, while Footprint
// falls back to one tile.
std::optional<Rect> VariantSize(const nlohmann::json& record, std::int32_t variant) {
    for (const nlohmann::json& entry : record.value("variants", nlohmann::json::array())) {
        if (entry.value("variant", 0) != variant) continue;
        const nlohmann::json size = entry.value("size", nlohmann::json::array({1, 1}));
        if (!size.is_array() || size.size() != 2) return std::nullopt;
        // Sizes below 1 are raised to 1, so a building covers at least one tile and cannot slip
        // past the overlap test.
        return Rect{0, 0, std::max(size[0].get<int>(), 1), std::max(size[1].get<int>(), 1)};
    }
    return std::nullopt;
}

// Place gives its objects the kind "decoration", so they pass here and can later be moved, stashed
// and counted.
bool IsBuilding(const SceneObject& object) {
    return object.kind == "decoration" || object.kind == "ui" || object.kind == "upgradable" || object.kind == "building";
}

// The tiles an object of the scene covers, as the client's grid counts them.
std::optional<Rect> Footprint(GameSession& session, const SceneObject& object) {
    // These kinds cover nothing, so a building may be put down where one of them is.
    if (object.kind == "farmer" || object.kind == "room" || object.kind == "scene" || object.kind == "drop") return std::nullopt;
    // The position is taken at the current time, so a walking object blocks only the tile it is on
    // at this moment.
    const Point at = object.walk.PositionAt(session.Now());
    const nlohmann::json* record = session.World().Records().Find(object.descId);
    if (object.kind == "place") return std::nullopt;
    // Anything that is not a building, or has no record to give a size, blocks the single tile
    // under it.
    if (!IsBuilding(object) || record == nullptr) return Rect{TileOf(at.x), TileOf(at.z), 1, 1};
    // The scene object does not carry the variant. A building without an entry in this player's
    // Buildings is measured as variant 1.
    const auto placed = session.Player().Buildings.find(object.objId);
    const std::int32_t variant = placed != session.Player().Buildings.end() ? placed->second.variant : 1;
    Rect rect = VariantSize(*record, variant).value_or(Rect{});
    // The position is the centre, so half of (w - 1) tiles is taken off to reach the middle of the
    // first column. For w = 2 at 2.81 that is 2.81 - 0.35 = 2.46, and 2.46 / 0.7 = 3.51 gives
    // column 3, the one CentreOf started from.
    rect.x = TileOf(at.x - static_cast<float>(rect.w - 1) * 0.5f * kTile);
    rect.y = TileOf(at.z - static_cast<float>(rect.h - 1) * 0.5f * kTile);
    return rect;
}

std::vector<Rect> OpenGround(GameSession& session) {
    std::vector<Rect> areas;
    for (const std::int32_t objId : session.Scene().Order()) {
        const SceneObject* object = session.Scene().Find(objId);
        if (object == nullptr || session.World().Records().TypeOf(object->descId) != "Tolvan.PlaceableAreaDesc") continue;
        const nlohmann::json& record = *session.World().Records().Find(object->descId);
        // An area without a size becomes 0 by 0, and no tile can lie inside that.
        const nlohmann::json size = record.value("size", nlohmann::json::array({0, 0}));
        const Point at = object->walk.PositionAt(session.Now());
        // Unlike a building, an area's position is read as its lowest corner, so no half size is
        // taken off.
        areas.push_back(Rect{TileOf(at.x), TileOf(at.z), size[0].get<int>(), size[1].get<int>()});
    }
    return areas;
}

// Why the footprint may not stand there; empty when it may.
std::string WhyNot(GameSession& session, const Rect& footprint, std::int32_t ignored) {
    // Neighbouring areas make one ground: every tile must lie in one of them.
    const std::vector<Rect> areas = OpenGround(session);
    for (int y = footprint.y; y < footprint.y + footprint.h; ++y)
        for (int x = footprint.x; x < footprint.x + footprint.w; ++x) {
            // Testing single tiles lets a footprint span two areas: with areas at columns 0-3 and
            // 4-7, a building on columns 3-4 fits in neither alone, yet both its tiles are on
            // ground.
            const Rect tile{x, y, 1, 1};
            bool onGround = false;
            for (const Rect& area : areas) onGround = onGround || tile.Inside(area);
            if (!onGround) return "outside the placeable areas";
        }
    for (const std::int32_t objId : session.Scene().Order()) {
        const SceneObject* object = session.Scene().Find(objId);
        // Move passes the building's own id, so it may shift by one tile onto ground it covers
        // itself; Place passes 0 to exempt nothing.
        if (object == nullptr || objId == ignored) continue;
        const std::optional<Rect> covered = Footprint(session, *object);
        if (covered && covered->Overlaps(footprint)) return "occupied by object " + std::to_string(objId);
    }
    return {};
}

// Returns how many copies the level allows: 0 below the required level or when no row fits, and
// -1, if a row says so, is read by Place as no limit.
int LimitAt(const nlohmann::json& record, int level) {
    if (level < record.value("levelRequirement", 0)) return 0;
    int limit = 0;
    // The last fitting row wins, so rows must be in rising order of level. With limit 2 from level
    // 1 and limit 4 from level 5, level 3 gives 2 and level 7 gives 4.
    for (const nlohmann::json& row : record.value("placementLimits", nlohmann::json::object()).value("limits", nlohmann::json::array()))
        if (row.value("level", 0) <= level) limit = row.value("limit", 0);
    return limit;
}

// Counts the player's copies standing in the scene. Stashed ones are left out, so stashing a copy
// makes room under the limit and can lower the next build price.
int OwnedCount(GameSession& session, std::int32_t descId) {
    int owned = 0;
    for (const std::int32_t objId : session.Scene().Order()) {
        const SceneObject* object = session.Scene().Find(objId);
        if (object != nullptr && object->descId == descId && object->ownerId == session.Player().PlayerId && IsBuilding(*object))
            ++owned;
    }
    return owned;
}

Point CentreOf(const Rect& footprint) {
    return {(static_cast<float>(footprint.x) + static_cast<float>(footprint.w) * 0.5f) * kTile + 0.01f, 0.0f,
            (static_cast<float>(footprint.y) + static_cast<float>(footprint.h) * 0.5f) * kTile + 0.01f};
}

// Sends the full set of counts rather than a change. Place can leave entries at 0 in the map, and
// those are skipped.
void SendStash(GameSession& session) {
    protocol::BuildingStashResponseModule stash;
    for (const auto& [descId, amount] : session.Player().BuildingStash)
        if (amount > 0) stash.stash.emplace_back(descId, amount);
    session.Send(stash);
}

// Takes the price from the wallet and tells the client the new balances; false, with
// nothing taken, when the player cannot pay it all.
bool Pay(GameSession& session, const std::vector<Amount>& price) {
    if (!session.Player().Charge(price)) return false;
    // Runs only after the whole price was taken, with one message for each part of it.
    for (const Amount& part : price) {
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = part.descId;
        wallet.currency->amount = static_cast<std::int32_t>(session.Player().Balance(part.descId));
        session.Send(wallet);
    }
    return true;
}

// The build price of the next copy: the last scaling row whose count the owned copies have
// reached, as the client prices it; a record without rows may name one price for all.
std::vector<Amount> BuildPrice(const nlohmann::json& record, int owned) {
    // Named rather than used as a temporary because chosen points into it until the price is read.
    const nlohmann::json rows = record.value("scalingProps", nlohmann::json::array());
    const nlohmann::json* chosen = nullptr;
    // With rows for counts 0 and 3, two owned copies pick the first row and three pick the second.
    // The last match wins, so the rows' order matters.
    for (const nlohmann::json& row : rows)
        if (row.is_object() && row.value("count", 0) <= owned) chosen = &row;
    if (chosen != nullptr) return DesignRecords::Price(*chosen, "buildPrice");
    return DesignRecords::Price(record, "buildPrice");
}

std::string TileText(const Rect& r) { return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")"; }

// The checks run from variant to limit to ground, and the stash or wallet is touched only after
// they pass, so a refusal up to there has nothing to undo.
void Place(GameSession& session, const protocol::PlaceBuildingRequestModule& request) {
    const nlohmann::json* record = session.World().Records().Find(request.descId);
    const std::optional<Rect> size = record != nullptr ? VariantSize(*record, request.variant) : std::nullopt;
    const std::string what = "placement of " + std::to_string(request.descId);
    if (!size || !request.gridPosition) return session.Log(what + " refused: no such building or variant");
    const Rect footprint{request.gridPosition->x, request.gridPosition->y, size->w, size->h};
    const int limit = LimitAt(*record, session.Player().Level);
    const int owned = OwnedCount(session, request.descId);
    // A limit of 0 refuses even the first copy, since 0 owned already reaches it.
    if (limit != -1 && owned >= limit)
        return session.Log(what + " at " + TileText(footprint) + " refused: the limit of " + std::to_string(limit) + " is reached");
    if (const std::string why = WhyNot(session, footprint, 0); !why.empty())
        return session.Log(what + " at " + TileText(footprint) + " refused: " + why);
    // The index operator adds a count of 0 for a building never stashed; the reference lets the
    // decrement below change the stored count.
    int& stashed = session.Player().BuildingStash[request.descId];
    // A stashed copy is used up before any price is asked, so the player pays only when none is
    // left.
    if (stashed > 0) {
        --stashed;
        SendStash(session);
    } else if (!Pay(session, BuildPrice(*record, owned))) {
        return session.Log(what + " refused: the player cannot afford it");
    }
    // Takes the lowest free id, so one freed by stashing is used again: with 3900001 and 3900003
    // in the scene the next is 3900002.
    std::int32_t objId = kFirstPlacedObjectId;
    while (session.Scene().Find(objId) != nullptr) ++objId;
    const Point centre = CentreOf(footprint);
    // The same id is the key here and in the scene; Footprint and SendBack depend on that to find
    // the variant.
    session.Player().Buildings[objId] = PlacedBuilding{objId, request.descId, request.variant, footprint.x, footprint.y, 0};
    session.Scene().Add(SceneObject{objId, request.descId, "decoration", session.Player().PlayerId, ActorWalk(centre), 0.8f});
    session.Send(protocol::DecorationBuildingSpawnModule(objId, request.descId, ToWire(Point{}), ToWire(centre),
                                                         ToWire(Point{1.0f, 1.0f, 1.0f}), request.variant,
                                                         session.Player().PlayerId));
    session.Send(protocol::BuildingPlacedResponseModule());
    session.Log("building " + std::to_string(request.descId) + " placed at tile " + TileText(footprint) + " as object " +
                std::to_string(objId));
}

// Removes the object on the client and spawns it again from the server's own position and variant.
// It must therefore run before a handler changes either of them.
void SendBack(GameSession& session, const SceneObject& object) {
    const Point at = object.walk.PositionAt(session.Now());
    const auto placed = session.Player().Buildings.find(object.objId);
    const std::int32_t variant = placed != session.Player().Buildings.end() ? placed->second.variant : 1;
    session.Send(protocol::ObjectRemoveModule(object.objId, protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
    session.Send(protocol::DecorationBuildingSpawnModule(object.objId, object.descId, ToWire(Point{}), ToWire(at),
                                                         ToWire(Point{1.0f, 1.0f, 1.0f}), variant, object.ownerId));
}

void Move(GameSession& session, const protocol::MoveBuildingRequestModule& request) {
    SceneObject* object = session.Scene().Find(request.objId);
    const std::string what = "move of " + std::to_string(request.objId);
    if (object == nullptr || !IsBuilding(*object)) return session.Log(what + " refused: no such building");
    if (object->ownerId != session.Player().PlayerId) return session.Log(what + " refused: the building is another player's");
    const nlohmann::json* record = session.World().Records().Find(object->descId);
    // The size comes from the requested variant, not the present one, so a move can change the
    // variant too.
    const std::optional<Rect> size = record != nullptr ? VariantSize(*record, request.variant) : std::nullopt;
    if (!size || !request.position) {
        session.Log(what + " refused: no such variant");
        return SendBack(session, *object);
    }
    const Rect footprint{request.position->x, request.position->y, size->w, size->h};
    if (const std::string why = WhyNot(session, footprint, request.objId); !why.empty()) {
        session.Log(what + " to " + TileText(footprint) + " refused: " + why);
        return SendBack(session, *object);
    }
    // Replacing the walk moves the building for the server: later calls of Footprint read the new
    // centre from it.
    object->walk = ActorWalk(CentreOf(footprint));
    // Creates the entry if the building had none; from then on it is measured by this variant
    // instead of the fallback 1.
    PlacedBuilding& placed = session.Player().Buildings[request.objId];
    placed = PlacedBuilding{request.objId, object->descId, request.variant, footprint.x, footprint.y, 0};
    session.Log("building " + std::to_string(request.objId) + " moved to tile " + TileText(footprint));
}

void Stash(GameSession& session, const protocol::StashBuildingRequestModule& request) {
    const SceneObject* object = session.Scene().Find(request.objId);
    const std::string what = "stash of " + std::to_string(request.objId);
    if (object == nullptr || !IsBuilding(*object)) return session.Log(what + " refused: no such building");
    if (object->ownerId != session.Player().PlayerId) return session.Log(what + " refused: the building is another player's");
    const nlohmann::json* record = session.World().Records().Find(object->descId);
    // A record that does not mention storable counts as not storable.
    if (record == nullptr || !record->value("storable", false)) {
        session.Log(what + " refused: the building cannot be stashed");
        return SendBack(session, *object);
    }
    // Copied first because object points into the scene and must not be read after Remove.
    const std::int32_t descId = object->descId;
    session.Player().Buildings.erase(request.objId);
    session.Scene().Remove(request.objId);
    // Only the count per descId survives; variant and tile are dropped, and a later Place takes
    // both from its request.
    ++session.Player().BuildingStash[descId];
    session.Send(protocol::ObjectRemoveModule(request.objId, protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
    SendStash(session);
    session.Log("building " + std::to_string(request.objId) + " stashed");
}

}  // namespace

// Binds each request type to its handler; the handlers are local to this file and are reached
// through the table.
void RegisterPlacementRules(RuleTable& table) {
    table.Add<protocol::PlaceBuildingRequestModule>(&Place);
    table.Add<protocol::MoveBuildingRequestModule>(&Move);
    table.Add<protocol::StashBuildingRequestModule>(&Stash);
}

}  // namespace tolvan::testserver
