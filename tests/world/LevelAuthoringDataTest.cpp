// The authoring data of generated levels: the editor-only components stripped when a level
// starts, and the cluster-size and theme look-ups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"
#include "world/scene/ClusterConfig.h"
#include "world/scene/ClusterRoot.h"
#include "world/scene/LevelAuthoringTypes.h"
#include "world/scene/LevelTheme.h"
#include "world/navigation/PointsArea.h"
#include "world/navigation/PolyPoint.h"

namespace tolvan {
namespace {

// Builds small object trees by hand and checks what the authoring components do at level start and
// what their look-ups return. Stripping needs frames: the roots act once the player runs, and the
// test then looks at which objects survive and how many roots logged a pass. The size, theme and
// corner tests run no frames, so the ClusterRoot and PolyPoint components they add are still there
// when read. The look-ups by cluster size work on the list that GetOrderedClusterSizes returns,
// largest first, and report positions in that list.
class LevelAuthoringDataTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLevelAuthoringTypes(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        if (parent != nullptr) child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // Counts the stripping passes, as each root that strips logs this message once. The text is
    // compared letter for letter, so it has to change together with the logged one.
    int StripLogs() const {
        int count = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find("Miliseconds elapsed cleaning up all editor components from scene: ") !=
                std::string::npos)
                ++count;
        return count;
    }

    engine::Player player;
    tolvan::testing::LogCapture log;
};

TEST_F(LevelAuthoringDataTest, EditorOnlyComponentsAreStrippedAtLevelStartByTheOutermostRoots) {
    engine::GameObject* outer = Child(nullptr, "Cluster");
    outer->AddComponent<ClusterRoot>();
    outer->AddComponent<ClipperArea>();
    engine::GameObject* corner = Child(outer, "Corner");
    corner->AddComponent<PolyPoint>();
    // A root below another root: its component must go too, but in the outer root's pass and
    // without a pass of its own.
    engine::GameObject* inner = Child(outer, "InnerCluster");
    inner->AddComponent<ClusterRoot>();
    engine::GameObject* terrain = Child(inner, "Terrain");  // generated geometry stays
    engine::GameObject* other = Child(nullptr, "OtherCluster");
    other->AddComponent<ClusterRoot>();
    engine::GameObject* otherCorner = Child(other, "Corner");
    otherCorner->AddComponent<PolyPoint>();
    // Handles are taken because the corner objects are destroyed during the frames below; a handle
    // then tests false, where a raw pointer would dangle.
    const engine::Handle<engine::GameObject> cornerHandle(corner);
    const engine::Handle<engine::GameObject> otherCornerHandle(otherCorner);

    player.RunFrames(2);

    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<ClusterRoot>(true).empty());
    // Only the component is removed here and its object stays, whereas a PolyPoint takes its whole
    // object with it.
    EXPECT_EQ(outer->GetComponent<ClipperArea>(), nullptr);
    EXPECT_FALSE(cornerHandle);
    EXPECT_FALSE(otherCornerHandle);
    // The inner cluster's object and its place in the tree outlive the ClusterRoot component.
    EXPECT_EQ(terrain->transform()->parent(), inner->transform());
    // The two outermost roots each stripped once; the inner one left it to its root.
    EXPECT_EQ(StripLogs(), 2);
}

TEST_F(LevelAuthoringDataTest, ClusterSizeIsTheSmallestThatStillExceedsTheCluster) {
    ClusterConfig config;
    // Given out of order on purpose; sorted, they are Huge 20 at index 0, Medium 10 at 1 and Small
    // 5 at 2.
    config.ClusterSizes = {{"Small", 5.0f, {}}, {"Huge", 20.0f, {}}, {"Medium", 10.0f, {}}};
    const std::vector<ClusterSize> ordered = config.GetOrderedClusterSizes();
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].Name, "Huge");
    EXPECT_EQ(ordered[2].Name, "Small");

    engine::GameObject* object = engine::GameObject::Create("Cluster");
    auto* cluster = object->AddComponent<ClusterRoot>();
    // Radius 7 is above Small's 5 and below Medium's 10, so it gives Medium. Radius 10 is not
    // exceeded by Medium's equal 10 and moves up to Huge. Radius 25 exceeds them all: the largest
    // size is returned, and index -1 tells that it does not really fit.
    struct Case {
        float radius;
        const char* name;
        int index;
    };
    for (const Case& c :
         {Case{7.0f, "Medium", 1}, Case{4.0f, "Small", 2}, Case{10.0f, "Huge", 0}, Case{25.0f, "Huge", -1}}) {
        cluster->Details.Radius = c.radius;
        // A start value that no case expects, so an index left unwritten would show.
        int index = 99;
        EXPECT_EQ(ClusterConfig::FindClusterSize(ordered, *cluster, index).Name, c.name) << c.radius;
        EXPECT_EQ(index, c.index) << c.radius;
    }

    auto* second = engine::GameObject::Create("Second")->AddComponent<ClusterRoot>();
    cluster->Details.Radius = 4.0f;
    second->Details.Radius = 7.0f;
    // Radius 4 needs Small and radius 7 needs Medium; the larger of the two sizes is the answer.
    // Without clusters there is no value at all.
    const auto largest = ClusterConfig::FindLargestClusterSize(ordered, {cluster, second});
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Name, "Medium");
    EXPECT_FALSE(ClusterConfig::FindLargestClusterSize(ordered, {}));
    EXPECT_EQ(ClusterConfig::LoadConfig(), nullptr);
}

TEST_F(LevelAuthoringDataTest, HighGroundDefinitionsComeHighestFirst) {
    LevelTheme theme;
    EXPECT_TRUE(theme.GetOrderedHighGroundDefinitions().empty());
    theme.HighGroundDefinitions = {{1.0f, nullptr}, {3.0f, nullptr}, {2.0f, nullptr}};
    const auto ordered = theme.GetOrderedHighGroundDefinitions();
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_FLOAT_EQ(ordered[0].Threshold, 3.0f);
    EXPECT_FLOAT_EQ(ordered[2].Threshold, 1.0f);
    // The ordering is done on a copy: the theme's own list still begins with the threshold 1 it
    // was given.
    EXPECT_FLOAT_EQ(theme.HighGroundDefinitions[0].Threshold, 1.0f);
    // Nothing in this test sets the two texture limits, so these are the defaults of a new theme.
    EXPECT_FLOAT_EQ(theme.MinTexUV, 0.05f);
    EXPECT_FLOAT_EQ(theme.MaxTexUV, 0.95f);
}

TEST_F(LevelAuthoringDataTest, ACornerKnowsItsArea) {
    engine::GameObject* area = Child(nullptr, "Area");
    auto* outline = area->AddComponent<ClipperArea>();
    auto* corner = Child(area, "Corner")->AddComponent<PolyPoint>();
    corner->transform()->SetLocalPosition({1, 0, 2});
    // The corner has no area component itself; it finds the one on its parent.
    EXPECT_EQ(corner->Area(), outline);
    EXPECT_EQ(corner->Position(), engine::Vector3(1, 0, 2));
    EXPECT_FLOAT_EQ(outline->steinerPointDistance, 2.0f);
}

}  // namespace
}  // namespace tolvan
