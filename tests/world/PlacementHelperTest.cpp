/*
 * Tests PlacementHelper in two halves. The first covers its static arithmetic: a tile is 0.7 world
 * units wide, and the spiral numbers the cells around a centre in the order the free-spot search
 * tries them. The second mostly drives grid objects that read areas, blockers and existing views
 * from a FakeGridSource installed through a ScopedPort. A grid evaluates its tiles when its
 * position changes, so the scene is set up first, then UpdatePosition is called, and only then are
 * IsFree, the colours or a search read. Queries on a grid use tiles local to its corner.
 */
#include "world/navigation/PlacementHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "support/ScopedPort.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The spiral as its rings are described in words: ring r starts at (1 - r, -r), runs right
// along the bottom row, up the right column, left along the top row, down the left column
// and ends on the lower-left corner.
std::vector<engine::Vector2Int> SpiralByRings(int rings) {
    // Ring r adds (2r - 1) + 2r + 2r + (2r + 1) = 8r cells, each corner belonging to one loop
    // only. For r = 1 that is (0, -1); (1, -1), (1, 0); (1, 1), (0, 1); (-1, 1), (-1, 0), (-1,
    // -1).
    std::vector<engine::Vector2Int> cells{{0, 0}};
    for (int r = 1; r <= rings; ++r) {
        for (int x = 1 - r; x <= r - 1; ++x) cells.emplace_back(x, -r);
        for (int y = -r; y <= r - 1; ++y) cells.emplace_back(r, y);
        for (int x = r; x >= 1 - r; --x) cells.emplace_back(x, r);
        for (int y = r; y >= -r; --y) cells.emplace_back(-r, y);
    }
    return cells;
}

TEST(PlacementHelperTest, TilesFloorTowardNegativeInfinity) {
    EXPECT_EQ(PlacementHelper::GetTilePosition({0.69f, 5, 1.4f}), engine::Vector2Int(0, 2));
    // -0.1 / 0.7 is about -0.14 and -0.71 / 0.7 about -1.01. Truncation would give (0, -1); floor
    // gives (-1, -2).
    EXPECT_EQ(PlacementHelper::GetTilePosition({-0.1f, 0, -0.71f}), engine::Vector2Int(-1, -2));
    // The corner of tile n is n * 0.7 + 0.01, so 2 gives 1.41 and -1 gives -0.69. The extra 0.01
    // puts the point just past the tile's edge, so converting it back yields the same tile despite
    // rounding.
    const engine::Vector3 world = PlacementHelper::GetWorldPosition({2, -1});
    EXPECT_FLOAT_EQ(world.x, 1.41f);
    EXPECT_FLOAT_EQ(world.z, -0.69f);
    EXPECT_EQ(PlacementHelper::GetTilePosition(world), engine::Vector2Int(2, -1));
}

TEST(PlacementHelperTest, SpiralTable) {
    const engine::Vector2Int expected[] = {{0, 0},  {0, -1},  {1, -1},  {1, 0},  {1, 1},  {0, 1},  {-1, 1},
                                           {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1}};
    for (int n = 0; n < static_cast<int>(std::size(expected)); ++n)
        EXPECT_EQ(PlacementHelper::Spiral(n), expected[n]) << n;
    // Rings 0 to 2 hold 1 + 8 + 16 = 25 cells, so index 24 ends ring 2 and index 25 opens ring 3
    // at (1 - 3, -3).
    EXPECT_EQ(PlacementHelper::Spiral(24), engine::Vector2Int(-2, -2));
    EXPECT_EQ(PlacementHelper::Spiral(25), engine::Vector2Int(-2, -3));
}

TEST(PlacementHelperTest, LatticeConversions) {
    EXPECT_EQ(PlacementHelper::GetTilePosition({-0.1f, 0, 0.69f}), engine::Vector2Int(-1, 0));
    EXPECT_EQ(PlacementHelper::GetTilePosition({0.75f, 0, 1.5f}), engine::Vector2Int(1, 2));
    ExpectNear(PlacementHelper::GetWorldPositionWithOffset({2, 3}, {3, 2}), {2.46f, 0, 2.81f});
    ExpectNear(PlacementHelper::GetBuildingCenterOffset({3, 2}), {1.05f, 0, 0.7f});
    // The blocking offset counts from the middle of the corner tile: (size - 1) * 0.35 per axis,
    // half a tile less than the building offset and zero for a single tile.
    ExpectNear(PlacementHelper::GetBlockingCenterOffset({3, 2}), {0.7f, 0, 0.35f});
    ExpectNear(PlacementHelper::GetBlockingCenterOffset({1, 1}), {0, 0, 0});
    // A position anywhere inside a tile snaps to that tile's corner.
    ExpectNear(PlacementHelper::GetBuildingCenterPosition({1.6f, 7, -0.2f}, {2, 2}), {2.11f, 0, 0.01f});
    ExpectNear(PlacementHelper::ComputeTileOffsetAt({1.6f, 0, 0.5f}), {1.41f - 1.6f, 0.1f, 0.01f - 0.5f});
    // A view at the centre of its footprint finds the footprint's corner again, even half a
    // tile off.
    for (const engine::Vector2Int size : {engine::Vector2Int(1, 1), engine::Vector2Int(2, 3), engine::Vector2Int(4, 4)}) {
        const engine::Vector3 centre = PlacementHelper::GetWorldPositionWithOffset({-3, 5}, size);
        // Taking the blocking offset off the centre leaves a point 0.36 into the corner tile.
        // Shifted by 0.3 either way it stays between 0.06 and 0.66 of the 0.7 wide tile, so the
        // floor still gives (-3, 5).
        for (const float off : {-0.3f, 0.0f, 0.3f})
            EXPECT_EQ(PlacementHelper::GetTilePosition(centre + engine::Vector3(off, 0, off) -
                                                       PlacementHelper::GetBlockingCenterOffset(size)),
                      engine::Vector2Int(-3, 5))
                << size.x << "x" << size.y << " " << off;
    }
}

TEST(PlacementHelperTest, TheEscapeCircleCoversTheFootprint) {
    std::vector<EveryoneEscapeFromAreaEventData> posted;
    const EventSubscription escaping = testing::TestIsolation::Listen<TolvanEvent::EveryoneEscapeFromArea>(
        [&](const EveryoneEscapeFromAreaEventData& data) { posted.push_back(data); });
    PlacementHelper::SendEveryoneEscapeFromAreaEvent(230080, {4, 6}, {2, 2});
    PlacementHelper::SendEveryoneEscapeFromAreaEvent(230080, {0, 0}, {3, 1});
    ASSERT_EQ(posted.size(), 2u);
    ExpectNear(posted[0].Point, {3.51f, 0, 4.91f});
    // The radius is half the footprint's diagonal: 0.5 * sqrt(1.4 * 1.4 + 1.4 * 1.4) = 0.98995 for
    // 2 x 2 tiles.
    EXPECT_NEAR(posted[0].Radius, 0.98995f, 1e-4f);
    EXPECT_NEAR(posted[1].Radius, 0.5f * std::sqrt(2.1f * 2.1f + 0.7f * 0.7f), 1e-4f);
}

TEST(PlacementHelperTest, SpiralFollowsItsRingsForTwentyRings) {
    const std::vector<engine::Vector2Int> cells = SpiralByRings(20);
    ASSERT_EQ(cells.size(), 41u * 41u);
    for (int n = 0; n < static_cast<int>(cells.size()); ++n) ASSERT_EQ(PlacementHelper::Spiral(n), cells[n]) << n;
}

TEST(PlacementHelperTest, SpiralVisitsEachCellOfARingOnce) {
    std::set<std::pair<int, int>> seen;
    // Rings 0 to 4 fill a 9 x 9 square. 81 distinct cells, none farther than 4 from the origin on
    // either axis, must therefore cover it without a gap.
    for (int n = 0; n < 81; ++n) {
        const engine::Vector2Int cell = PlacementHelper::Spiral(n);
        EXPECT_LE(std::max(std::abs(cell.x), std::abs(cell.y)), 4) << n;
        EXPECT_TRUE(seen.insert({cell.x, cell.y}).second) << n;
    }
}

// A scene of placeable areas and blocking rectangles as plain data.
class FakeGridSource : public IPlacementGridSource {
public:
    // Areas and blockers are a lowest tile and a size, in world tiles rather than grid-local ones;
    // their callbacks ignore the id argument. With plain vectors as members, a copied source is an
    // independent scene.
    std::vector<PlacementAreaRect> areas;
    std::vector<std::pair<engine::Vector2Int, engine::Vector2Int>> blockers;
    std::vector<std::pair<int32_t, engine::Vector3>> views;

    void ForEachPlaceableArea(int32_t, const AreaVisitor& visit) override {
        for (const PlacementAreaRect& area : areas) visit(area);
    }
    void ForEachBlockingRect(int32_t, const RectVisitor& visit) override {
        for (const auto& [tile, size] : blockers) visit(tile, size);
    }
    void ForEachViewOfDesc(int32_t descId, const PositionVisitor& visit) override {
        for (const auto& [id, position] : views)
            if (id == descId) visit(position);
    }
    std::shared_ptr<engine::Material> GridMaterial() override { return nullptr; }
    void PickPreview(engine::GameObject&) override {}
    bool OnPreviewAnimationFinished(engine::GameObject&, std::function<void()>) override { return false; }
};

class PlacementGridTest : public ::testing::Test {
protected:
    // Declared before the port, which is given its address: members are destroyed in reverse
    // order, so the port goes first.
    FakeGridSource source;
    testing::ScopedPort<IPlacementGridSource> port{&source};
};

TEST_F(PlacementGridTest, AFreshGridAtTheOriginIsNotComputedUntilItMoves) {
    source.areas.push_back({{-10, -10}, {20, 20}});
    PlacementHelper grid(engine::Vector2Int(3, 3));
    // (0, 0) is already the position of a new grid, so this call changes nothing: IsFree stays
    // false and the colours stay white.
    grid.UpdatePosition({0, 0});
    EXPECT_FALSE(grid.IsFree);
    EXPECT_EQ(grid.Colors().front(), engine::Color(1, 1, 1, 1));
    grid.UpdatePosition({1, 1});
    EXPECT_TRUE(grid.IsFree);
    EXPECT_EQ(grid.Colors().front(), PlacementHelper::FreeColor);
    ExpectNear(grid.WorldPosition, PlacementHelper::GetWorldPosition({1, 1}) + engine::Vector3(0, 0.1f, 0));
}

TEST_F(PlacementGridTest, TilesOutsideEveryAreaAndUnderObjectsAreBlocked) {
    source.areas.push_back({{5, 5}, {10, 10}});
    source.blockers.push_back({{8, 6}, {2, 1}});
    PlacementHelper grid(engine::Vector2Int(3, 3));
    grid.UpdatePosition({4, 5});  // one column left of the area
    EXPECT_FALSE(grid.IsFree);
    // The grid covers columns 4 to 6 and the area starts at 5, so just local column 0 falls
    // outside it.
    for (int y = 0; y < 3; ++y) {
        EXPECT_TRUE(grid.IsBlocked({0, y})) << y;
        EXPECT_FALSE(grid.IsBlocked({1, y})) << y;
    }
    grid.UpdatePosition({7, 5});
    EXPECT_TRUE(grid.IsBlocked({1, 1}));
    EXPECT_TRUE(grid.IsBlocked({2, 1}));
    EXPECT_FALSE(grid.IsBlocked({0, 1}));
    // Each tile owns four consecutive vertex colours, row by row: tile (1, 1) is number 4 and
    // starts at 16.
    EXPECT_EQ(grid.Colors()[4 * (1 + 1 * 3)], PlacementHelper::BlockedColor);
    grid.UpdatePosition({5, 7});
    EXPECT_TRUE(grid.IsFree);
}

TEST_F(PlacementGridTest, FitTestKeepsTheFootprintInsideTheGrid) {
    source.areas.push_back({{0, 0}, {10, 10}});
    source.blockers.push_back({{4, 4}, {1, 1}});
    PlacementHelper grid(engine::Vector2Int(6, 6));
    grid.UpdatePosition({1, 1});
    struct Case {
        engine::Vector2Int position, size;
        bool fits;
    };
    // With the grid at (1, 1) the blocker is local (3, 3), and a footprint must miss it and stay
    // within 0 to 5 on both axes. {5, 0} with width 2 would need column 6; from row 0, height 3
    // ends on row 2 and fits, while height 4 reaches the blocker.
    const Case cases[] = {{{0, 0}, {2, 2}, true},  {{-1, 0}, {1, 1}, false}, {{5, 0}, {2, 1}, false},
                          {{4, 4}, {2, 2}, true},  {{2, 2}, {2, 2}, false},  {{3, 3}, {1, 1}, false},
                          {{0, 5}, {1, 1}, true},  {{0, 5}, {1, 2}, false},  {{0, 0}, {6, 3}, true},
                          {{0, 0}, {6, 4}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(grid.DoesVector2FitAtPosition(c.position, c.size), c.fits)
            << c.position.x << "," << c.position.y << " " << c.size.x << "x" << c.size.y;
}

TEST_F(PlacementGridTest, FreePositionIsTheFirstSpiralCellAroundTheCentreThatFits) {
    source.areas.push_back({{0, 0}, {15, 15}});
    // Cover the centre and the spiral's first cell below it.
    source.blockers.push_back({{6, 6}, {2, 2}});
    PlacementHelper grid(engine::Vector2Int(15, 15));
    grid.UpdatePosition({0, 1});  // a fresh grid computes its tiles only once it moves
    grid.UpdatePosition({0, 0});
    engine::Vector2Int spot;
    ASSERT_TRUE(grid.TryFindFreePosition({2, 2}, spot));
    // From the centre candidate (6, 6), the whole first ring touches the blocker; the
    // second ring starts at (6, 6) + (-1, -2).
    EXPECT_EQ(spot, engine::Vector2Int(5, 4));
}

TEST_F(PlacementGridTest, NoFreeTileMeansNoFreePosition) {
    PlacementHelper grid(engine::Vector2Int(4, 4));
    grid.UpdatePosition({2, 2});
    // Starts at a value other than the expected one, to show that a failed search resets the
    // output to (0, 0). With no area set, every tile is blocked.
    engine::Vector2Int spot{9, 9};
    EXPECT_FALSE(grid.TryFindFreePosition({1, 1}, spot));
    EXPECT_EQ(spot, engine::Vector2Int(0, 0));
}

TEST_F(PlacementGridTest, NeighbourCandidatesGoLeftBelowAboveRight) {
    source.areas.push_back({{0, 0}, {15, 15}});
    const engine::Vector2Int size{2, 2};
    // The existing building's local tile is (5, 5).
    const engine::Vector3 existing = PlacementHelper::GetWorldPositionWithOffset({5, 5}, size);
    source.views.push_back({7, existing});
    // The building blocks its own tiles too, so a candidate must clear it by a full size: 5 - 2 =
    // 3 to the left and below, 5 + 2 = 7 above and to the right.
    source.blockers.push_back({{5, 5}, size});
    struct Case {
        std::vector<std::pair<engine::Vector2Int, engine::Vector2Int>> extra;
        engine::Vector2Int expected;
    };
    // Each case blocks the answer of the one before it, which forces the search on to its next
    // side.
    const Case cases[] = {{{}, {3, 5}},
                          {{{{3, 5}, {2, 2}}}, {5, 3}},
                          {{{{3, 5}, {2, 2}}, {{5, 3}, {2, 2}}}, {5, 7}},
                          {{{{3, 5}, {2, 2}}, {{5, 3}, {2, 2}}, {{5, 7}, {2, 2}}}, {7, 5}}};
    for (const Case& c : cases) {
        FakeGridSource scene = source;
        scene.blockers.insert(scene.blockers.end(), c.extra.begin(), c.extra.end());
        // The extra blockers exist only in the copy, so the port must lead to it before the grid
        // computes its tiles. Being declared later, it is also destroyed before scene.
        testing::ScopedPort<IPlacementGridSource> inner{&scene};
        PlacementHelper grid(engine::Vector2Int(15, 15));
        grid.UpdatePosition({0, 1});
        grid.UpdatePosition({0, 0});
        engine::Vector2Int spot;
        ASSERT_TRUE(grid.TryFindNeighboringPosition(7, size, spot)) << c.extra.size();
        EXPECT_EQ(spot, c.expected) << c.extra.size();
        EXPECT_FALSE(grid.TryFindNeighboringPosition(8, size, spot));
    }
}

TEST_F(PlacementGridTest, TileMeshHasOneQuadPerTileInRows) {
    const std::shared_ptr<engine::Mesh> mesh = PlacementHelper::CreateGridMesh(3, 2, {1, 0, 2});
    // 3 * 2 tiles with 4 vertices and 6 indices each make 24 and 36. Tiles share no vertices,
    // which lets each have its own colour.
    ASSERT_EQ(mesh->vertices().size(), 24u);
    // Tile t = y * 3 + x = 4 is (1, 1).
    ExpectNear(mesh->vertices()[16], {0.7f + 1, 0, 0.7f + 2});
    ExpectNear(mesh->vertices()[19], {1.4f + 1, 0, 1.4f + 2});
    const std::vector<int32_t> triangles = mesh->triangles();
    ASSERT_EQ(triangles.size(), 36u);
    EXPECT_EQ(std::vector<int32_t>(triangles.begin() + 24, triangles.begin() + 30),
              (std::vector<int32_t>{16, 18, 17, 18, 19, 17}));
    EXPECT_EQ(mesh->uv()[3], engine::Vector2(1, 1));
    EXPECT_EQ(mesh->colors()[5], engine::Color(1, 1, 1, 1));
}

TEST_F(PlacementGridTest, RecolouringWritesTheGridMesh) {
    // The area holds just tiles (0, 0) and (0, 1), so with the grid at (0, 1) only its lower-left
    // tile is free.
    source.areas.push_back({{0, 0}, {1, 2}});
    PlacementHelper grid(engine::Vector2Int(2, 2));
    grid.UpdatePosition({0, 1});
    const engine::MeshFilter* filter = grid.RenderObject()->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const std::vector<engine::Color>& colours = filter->sharedMesh()->colors();
    ASSERT_EQ(colours.size(), 16u);
    EXPECT_EQ(colours[0], PlacementHelper::FreeColor);      // (0, 0) local = tile (0, 1)
    EXPECT_EQ(colours[4], PlacementHelper::BlockedColor);   // (1, 0)
    EXPECT_EQ(colours[8], PlacementHelper::BlockedColor);   // (0, 1) = tile (0, 2), outside
    grid.DestroyImmediate();
}

}  // namespace
}  // namespace tolvan
