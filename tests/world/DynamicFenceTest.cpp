// Fences around rectangles of the farm grid: which sides stay open against a neighbour,
// where the segments go, and that the visual database hands out the fence configuration.

#include "world/records/SpawnableDynamicFenceDesc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {
namespace {

// The corner tile, the size in tiles and the sides that want a fence. North lies towards higher x
// and west towards higher y, so the north and south sides are sy tiles long and the east and west
// sides sx.
struct Area {
    int x, y, sx, sy;
    bool north, east, south, west;
};

class DynamicFenceTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& fence : fences) {
            // Registered areas are shared by the whole process, and one left behind would open
            // sides in the next test. Both calls come before the fixture frees the objects.
            fence->ClearDynamicFence();
            fence->UnregisterDynamicFence();
        }
    }

    SpawnableDynamicFenceDesc& Add(const Area& area) {
        auto fence = std::make_unique<TestFence>();
        fence->name = "Area" + std::to_string(fences.size());
        fence->HasDynamicFenceNorth = area.north;
        fence->HasDynamicFenceEast = area.east;
        fence->HasDynamicFenceSouth = area.south;
        fence->HasDynamicFenceWest = area.west;
        fence->RegisterDynamicFence(SpawnableDynamicFenceDesc::TileToWorld(area.x, area.y), {area.sx, area.sy});
        fences.push_back(std::move(fence));
        // The reference stays valid when more areas are added, because the vector moves the owning
        // pointers and not the fences themselves.
        return *fences.back();
    }

    static DynamicFenceConfig Config(int gridSize) {
        // Two templates for south and east make their alternation visible, while the other list
        // has just one.
        DynamicFenceConfig config;
        config.DynamicFenceGridSize = gridSize;
        config.DynamicFenceSouthEastPrefabs = {engine::Template(nlohmann::json{{"name", "SE0"}}),
                                               engine::Template(nlohmann::json{{"name", "SE1"}})};
        config.DynamicFenceNorthWestPrefabs = {engine::Template(nlohmann::json{{"name", "NW0"}})};
        return config;
    }

    // "name@x,y" of every placed segment, in tiles, in placement order.
    static std::vector<std::string> Segments(const SpawnableDynamicFenceDesc& fence) {
        std::vector<std::string> placed;
        const engine::GameObject* parent = fence.instantiatedFence.Get();
        // No parent object means that no fence was placed, which gives the same empty list as a
        // parent without segments.
        if (parent == nullptr) return placed;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            const engine::Transform* segment = parent->transform()->GetChild(i);
            const engine::Vector2Int tile = SpawnableDynamicFenceDesc::WorldToTile(segment->position());
            placed.push_back(segment->gameObject()->name() + "@" + std::to_string(tile.x) + "," +
                             std::to_string(tile.y));
        }
        return placed;
    }

    class TestFence : public SpawnableDynamicFenceDesc {};
    std::vector<std::unique_ptr<TestFence>> fences;
};

std::vector<bool> All(int n, bool value) { return std::vector<bool>(n, value); }

TEST_F(DynamicFenceTest, TwoAreasSideBySideOpenTheSidesTheyShare) {
    auto& a = Add({0, 0, 4, 4, true, true, true, true});
    // The first area covers x 0 to 3 and this one x 4 to 7, with the same y. They meet along the
    // first one's north side and this one's south side, over all four tiles.
    auto& b = Add({4, 0, 4, 4, true, true, true, true});
    SpawnableDynamicFenceDesc::UpdateDynamicFences();
    EXPECT_EQ(a.nonFencesNorth, All(4, true));
    EXPECT_EQ(b.nonFencesSouth, All(4, true));
    for (const auto* side : {&a.nonFencesSouth, &a.nonFencesEast, &a.nonFencesWest, &b.nonFencesNorth, &b.nonFencesEast,
                             &b.nonFencesWest}) {
        EXPECT_EQ(*side, All(4, false));
    }
}

TEST_F(DynamicFenceTest, ANeighbourAlongHalfASideOpensOnlyThatHalf) {
    auto& a = Add({0, 0, 4, 4, true, true, true, true});
    // Touches the north side with y 2 to 5, while that side runs over y 0 to 3. The shared tiles
    // are 2 and 3, so the last two flags are open. The neighbour wants no fence itself and opens
    // the side all the same.
    Add({4, 2, 4, 4, false, false, false, false});
    SpawnableDynamicFenceDesc::UpdateDynamicFences();
    EXPECT_EQ(a.nonFencesNorth, (std::vector<bool>{false, false, true, true}));
}

TEST_F(DynamicFenceTest, AnAreaWithoutFlagsOpensItsNeighbourButGetsNoFence) {
    auto& a = Add({0, 0, 2, 2, true, true, true, true});
    // Starts at y 2, just past the first area's y 0 to 1, and so borders its west side.
    auto& open = Add({0, 2, 2, 2, false, false, false, false});
    a.CalculateDynamicFence();
    EXPECT_EQ(a.nonFencesWest, All(2, true));
    SpawnableDynamicFenceDesc::UpdateDynamicFences();
    EXPECT_EQ(open.instantiatedFence.Get(), nullptr);
}

TEST_F(DynamicFenceTest, SegmentsStartEveryGridStepAndAlternateTheirTemplates) {
    auto& a = Add({10, 20, 5, 1, false, true, false, false});
    // Placing uses the open sides worked out here, so the calculation has to come first.
    a.CalculateDynamicFence();
    const DynamicFenceConfig config = Config(2);
    a.PlaceDynamicFence(&config);
    ASSERT_NE(a.instantiatedFence.Get(), nullptr);
    EXPECT_EQ(a.instantiatedFence.Get()->name(), "Area0Fence");
    // The east side is five tiles long and the step is two, so segments start at offsets 0, 2 and
    // 4, giving x 10, 12 and 14. The two templates take turns, and the third segment is back at
    // the first one.
    EXPECT_EQ(Segments(a), (std::vector<std::string>{"SE0(Clone)@10,20", "SE1(Clone)@12,20", "SE0(Clone)@14,20"}));
}

TEST_F(DynamicFenceTest, NorthAndSouthSegmentsSitOneStepFurtherAndTurned) {
    auto& a = Add({0, 0, 1, 2, true, false, true, false});
    a.CalculateDynamicFence();
    const DynamicFenceConfig config = Config(2);
    a.PlaceDynamicFence(&config);
    // Both sides are two tiles long, so one step covers each. The segment is placed at the end of
    // its step, y 0 + 2, and turned by 90 degrees. North sits at x 1, the far edge of the one-tile
    // width, and south at x 0; north is placed first.
    EXPECT_EQ(Segments(a), (std::vector<std::string>{"NW0(Clone)@1,2", "SE0(Clone)@0,2"}));
    const engine::GameObject* parent = a.instantiatedFence.Get();
    ASSERT_NE(parent, nullptr);
    EXPECT_NEAR(parent->transform()->GetChild(0)->eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(DynamicFenceTest, NoFenceWithoutAUsableConfiguration) {
    auto& a = Add({0, 0, 2, 2, true, true, true, true});
    a.CalculateDynamicFence();
    // A step of zero would never advance along a side, so such a configuration has to give no
    // fence, just as a missing one does.
    DynamicFenceConfig noGrid = Config(0);
    DynamicFenceConfig noTemplates = Config(1);
    // One empty template list is enough to refuse the whole fence, even though the south and east
    // templates are still there.
    noTemplates.DynamicFenceNorthWestPrefabs.clear();
    for (const DynamicFenceConfig* config : std::vector<const DynamicFenceConfig*>{nullptr, &noGrid, &noTemplates}) {
        a.PlaceDynamicFence(config);
        EXPECT_EQ(a.instantiatedFence.Get(), nullptr);
    }
}

}  // namespace
}  // namespace tolvan
