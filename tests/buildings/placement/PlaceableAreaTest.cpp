// Placeable areas and the scene as the placement grid reads it: which areas take which
// buildings, which seat of a shared zone may build where, and what blocks which tiles.

#include "buildings/placement/PlacementGridSource.h"

#include "avatars/FarmerView.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "npc/npcs/NpcView.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/ConstructionSiteSpawnModule.h"
#include "quests/records/DescListDesc.h"
#include "buildings/placement/PlacementTestScene.h"

namespace tolvan {
namespace {

class PlaceableAreaTest : public testing::PlacementTestScene {};

// Type 0 ignores the list, type 1 takes what is not on it, type 2 only what is. Building 230080 is
// on the list, so the first row passes and the second fails; 230099 is not, so type 1 lets it in
// and type 2 does not.
TEST_F(PlaceableAreaTest, TheFilterListDecidesWhichBuildingsAnAreaTakes) {
    Register<DescListDesc>(880001, R"({"descIds": [230080, 230081]})");
    struct Case {
        // A piece of JSON added to the area's record, hence the leading comma.
        const char* filter;
        int32_t building;
        bool placeable;
    };
    const Case cases[] = {{R"(, "filterType": 0, "filteredDescListDescId": 880001)", 230080, true},
                          {R"(, "filterType": 1, "filteredDescListDescId": 880001)", 230080, false},
                          {R"(, "filterType": 1, "filteredDescListDescId": 880001)", 230099, true},
                          {R"(, "filterType": 2, "filteredDescListDescId": 880001)", 230081, true},
                          {R"(, "filterType": 2, "filteredDescListDescId": 880001)", 230099, false},
                          // A missing list blocks a whitelist and lets a blacklist through.
                          {R"(, "filterType": 2, "filteredDescListDescId": 880777)", 230080, false},
                          {R"(, "filterType": 1, "filteredDescListDescId": 880777)", 230080, true}};
    int32_t objId = 100;
    for (const Case& c : cases) {
        // Areas from earlier rows stay in the scene, so each one gets an object id of its own.
        const PlaceableAreaView* area = Area(objId++, {0, 0}, {4, 4}, c.filter);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->IsBuildingPlaceable(c.building), c.placeable) << c.filter << " " << c.building;
    }
}

TEST_F(PlaceableAreaTest, InASharedZoneTheSeatComesFromThePlayerIdsAsTheServerCountsThem) {
    // Owner 0 is open to any player, 1 belongs to the first seat and 2 to the second.
    const PlaceableAreaView* any = Area(100, {0, 0}, {4, 4}, R"(, "owner": 0)");
    const PlaceableAreaView* first = Area(101, {0, 0}, {4, 4}, R"(, "owner": 1)");
    const PlaceableAreaView* second = Area(102, {0, 0}, {4, 4}, R"(, "owner": 2)");
    // Alone, the own player takes the first seat.
    EXPECT_EQ(PlaceableAreaView::OwnPlayerSlotIndex(), 0);
    EXPECT_TRUE(any->IsUsableByOwnPlayer());
    EXPECT_TRUE(first->IsUsableByOwnPlayer());
    EXPECT_FALSE(second->IsUsableByOwnPlayer());
    // A visitor with a larger id sits in the second seat; one with a smaller id in the first.
    struct Case {
        int64_t visitor;
        int seat;
    };
    // The seat is the own player's place among the ids present, smallest first: against id + 5 it
    // is 0, against id - 5 it is 1. That the visitor came later plays no part.
    for (const Case c : {Case{testing::kOwnPlayer + 5, 0}, Case{testing::kOwnPlayer - 5, 1}}) {
        auto* visitor = engine::GameObject::Create("Visitor")->AddComponent<FarmerView>();
        visitor->PlayerId = c.visitor;
        Game::PlayersInScene().emplace_back(visitor);
        EXPECT_EQ(PlaceableAreaView::OwnPlayerSlotIndex(), c.seat) << c.visitor;
        EXPECT_EQ(first->IsUsableByOwnPlayer(), c.seat == 0) << c.visitor;
        EXPECT_EQ(second->IsUsableByOwnPlayer(), c.seat == 1) << c.visitor;
        EXPECT_TRUE(any->IsUsableByOwnPlayer());
        // The list is global. Cleared before the visitor goes, it holds no destroyed player, and
        // the next round starts with the own player alone.
        Game::PlayersInScene().clear();
        engine::Object::Destroy(visitor->gameObject());
    }
}

TEST_F(PlaceableAreaTest, BuildingsBlockTheirFootprintAndTheMovedOneNothing) {
    // Large enough to lie under the whole grid, so that only the building can block a tile.
    Area(100, {0, 0}, {20, 20});
    const auto bench = Decoration(230080, -1, {{3, 2}});
    Building(bench, 10, {4, 6});
    PlacementHelper grid(engine::Vector2Int(10, 10));
    grid.UpdatePosition({1, 1});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // A position names the lowest corner of a footprint, so 3 by 2 at (4, 6) covers x 4 to
            // 6 and y 6 to 7 in the scene. IsBlocked counts from the grid's own corner at (1, 1),
            // which turns these into x 3 to 5 and y 5 to 6.
            const bool underBench = x >= 3 && x < 6 && y >= 5 && y < 7;
            EXPECT_EQ(grid.IsBlocked({x, y}), underBench) << x << "," << y;
        }
    PlacementHelper moving(230080, {3, 2}, static_cast<const engine::Template*>(nullptr), true);
    // Object 10 is the bench itself; unless it is ignored, its own footprint would block the place
    // it already stands on.
    moving.SetBlockIgnoredView(10);
    moving.UpdatePosition({4, 6});
    EXPECT_TRUE(moving.IsFree);
}

TEST_F(PlaceableAreaTest, AreasThatRefuseTheBuildingStayBlockedForIt) {
    Register<DescListDesc>(880001, R"({"descIds": [230080]})");
    // The areas lie side by side, x 0 to 4 and x 5 to 9, and the second refuses 230080. Tiles (4,
    // 2) and (5, 2) are thus neighbours across the border.
    Area(100, {0, 0}, {5, 5});
    Area(101, {5, 0}, {5, 5}, R"(, "filterType": 1, "filteredDescListDescId": 880001)");
    PlacementHelper bench(230080, {10, 5}, static_cast<const engine::Template*>(nullptr), false);
    // Two different positions in a row make the second call a real change, whatever position the
    // helper started from.
    bench.UpdatePosition({0, 0 + 1});
    bench.UpdatePosition({0, 0});
    EXPECT_FALSE(bench.IsBlocked({4, 2}));
    EXPECT_TRUE(bench.IsBlocked({5, 2}));
    // The free-spot search counts every area, whatever it takes.
    PlacementHelper search(engine::Vector2Int(10, 5));
    search.UpdatePosition({0, 1});
    search.UpdatePosition({0, 0});
    EXPECT_FALSE(search.IsBlocked({5, 2}));
}

TEST_F(PlaceableAreaTest, CharactersAreasAndTheSceneNeverBlockOtherViewsBlockTheirTile) {
    engine::Vector2Int tile;
    engine::Vector2Int size;
    const PlaceableAreaView* area = Area(100, {2, 2}, {4, 4});
    EXPECT_FALSE(PlacementGridSource::CheckBlockingView(*area, tile, size));
    auto* farmer = engine::GameObject::Create("Farmer")->AddComponent<FarmerView>();
    EXPECT_FALSE(PlacementGridSource::CheckBlockingView(*farmer, tile, size));
    engine::Object::Destroy(farmer->gameObject());
    const auto bench = Decoration(230080, -1, {{2, 2}});
    // The negative x checks that tiles left of the origin come back unchanged.
    const BuildingView* view = Building(bench, 10, {-3, 7});
    ASSERT_TRUE(PlacementGridSource::CheckBlockingView(*view, tile, size));
    EXPECT_EQ(tile, engine::Vector2Int(-3, 7));
    EXPECT_EQ(size, engine::Vector2Int(2, 2));
}

// A harvestable stands in the way only while it can still be harvested, on a square as wide
// as it is (at least one tile); an NPC walks off and never blocks.
TEST_F(PlaceableAreaTest, HarvestablesBlockTheirWidthWhileHarvestableAndNpcsNothing) {
    struct Case {
        float width;  // of the model, twice the radius
        int32_t remaining;
        bool blocks;
        int32_t side;
    };
    // A width of 0.4 is raised to 1 tile, and 3.2 comes down to 3 rather than up to 4. Only a
    // remaining count of 0 clears the way; -1 blocks just as a positive count does.
    const Case cases[] = {{0.4f, 1, true, 1}, {3.2f, 2, true, 3}, {3.2f, -1, true, 3}, {3.2f, 0, false, 0}};
    int32_t objId = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " " << c.remaining);
        ++objId;
        const nlohmann::json model = {
            {"name", "Stone"},
            {"children",
             {{{"name", "Body"},
               {"transform", {{"scale", {c.width, 1.0f, c.width}}}},
               {"components", {{{"$type", "Engine.MeshFilter"}, {"mesh", "Cube"}}, {{"$type", "Engine.MeshRenderer"}}}}}}}};
        // The object id is part of the record id, so each row registers a model of its own: 380141
        // for the first.
        const auto desc = Register<HarvestableObjDesc>(380100 + objId, nlohmann::json{{"Model", model}}.dump());
        protocol::HarvestableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = desc->id;
        // Worked out from the tile and the expected side, so that reading a blocking view back has
        // to give tile (4, 4) again whatever its width.
        const engine::Vector3 at = PlacementHelper::GetWorldPositionWithOffset({4, 4}, {c.side, c.side});
        spawn.position = protocol::Vector3fModule(at.x, 0.0f, at.z);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.remainingInteractions = c.remaining;
        auto* view = dynamic_cast<HarvestableObjView*>(ObjViewFactory::CreateView(desc, objId, spawn).Get());
        ASSERT_NE(view, nullptr);
        engine::Vector2Int tile;
        engine::Vector2Int size;
        ASSERT_EQ(PlacementGridSource::CheckBlockingView(*view, tile, size), c.blocks);
        if (!c.blocks) continue;
        EXPECT_EQ(tile, engine::Vector2Int(4, 4));
        EXPECT_EQ(size, engine::Vector2Int(c.side, c.side));
    }
    auto* npc = engine::GameObject::Create("Miller")->AddComponent<NpcView>();
    engine::Vector2Int tile;
    engine::Vector2Int size;
    EXPECT_FALSE(PlacementGridSource::CheckBlockingView(*npc, tile, size));
    engine::Object::Destroy(npc->gameObject());
}

// A site stands for the building it becomes: the footprint of that building's variant, in
// either turn, and a move of it starts from that variant.
TEST_F(PlaceableAreaTest, AConstructionSiteBlocksAndMovesAsTheVariantItBecomes) {
    Area(100, {-10, -10}, {40, 40});
    // Variants count from 1: variant 1 is 2 by 2, variant 2 is 3 by 1. The site's own record is
    // empty, so the size has to come from the building's.
    const auto coop = Decoration(230301, -1, {{2, 2}, {3, 1}});
    const auto siteDesc = Register<ConstructionSiteDesc>(230400, "{}");
    struct Case {
        int32_t variant;
        engine::Vector2Int size;
    };
    int32_t objId = 70;
    for (const Case& c : {Case{1, {2, 2}}, Case{2, {3, 1}}}) {
        SCOPED_TRACE(c.variant);
        protocol::ConstructionSiteSpawnModule spawn;
        spawn.objId = ++objId;
        spawn.descId = siteDesc->id;
        const engine::Vector3 at = PlacementHelper::GetWorldPositionWithOffset({4, 1}, c.size);
        spawn.position = protocol::Vector3fModule(at.x, 0.0f, at.z);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.ownerId = testing::kOwnPlayer;
        spawn.buildingVariant = c.variant;
        spawn.buildingDescId = coop->id;
        auto* site = dynamic_cast<ConstructionSiteView*>(ObjViewFactory::CreateView(siteDesc, objId, spawn).Get());
        ASSERT_NE(site, nullptr);
        engine::Vector2Int tile;
        engine::Vector2Int size;
        ASSERT_TRUE(PlacementGridSource::CheckBlockingView(*site, tile, size));
        EXPECT_EQ(tile, engine::Vector2Int(4, 1));
        EXPECT_EQ(size, c.size);
        // The move must begin with the variant, size and tile the site has now; the second row
        // would show it if the first variant were used instead.
        PlacementHandler::BeginBuildingMovement(*site, nullptr, nullptr, nullptr);
        EXPECT_EQ(PlacementHandler::Instance().ObjectVariantId(), c.variant);
        ASSERT_NE(PlacementHandler::Instance().Grid(), nullptr);
        EXPECT_EQ(PlacementHandler::Instance().Grid()->Size, c.size);
        EXPECT_EQ(PlacementHandler::Instance().Grid()->TilePosition, engine::Vector2Int(4, 1));
        // The handler is a single shared object, so the move is ended before its site is
        // destroyed. The site then goes, and a frame runs, before the next row puts another on the
        // same tile.
        PlacementHandler::Instance().ExitPlacementMode();
        ObjViewFactory::DestroyView(objId, 0);
        player.RunFrames(1);
    }
}

}  // namespace
}  // namespace tolvan
