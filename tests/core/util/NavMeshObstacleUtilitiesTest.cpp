// The obstacle copy the mesh baking uses keeps every setting.

#include "core/util/NavMeshObstacleUtilities.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"

namespace tolvan {
namespace {

using namespace engine;

TEST(NavMeshObstacleUtilitiesTest, CopyTakesEverySetting) {
    Player player;
    GameObject* from = GameObject::Create("From");
    auto* source = from->AddComponent<NavMeshObstacle>();
    // Neighbouring settings get different values, such as radius 7 and height 8, so a copy that
    // mixes up two fields is noticed.
    source->shape = NavMeshObstacleShape::Box;
    source->center = Vector3(1, 2, 3);
    source->size = Vector3(4, 5, 6);
    source->radius = 7;
    source->height = 8;
    source->carving = true;
    source->carveOnlyStationary = false;
    source->carvingMoveThreshold = 0.3f;
    source->carvingTimeToStationary = 0.9f;
    source->velocity = Vector3(0, 0, 1);
    auto* target = GameObject::Create("To")->AddComponent<NavMeshObstacle>();
    // The target comes first and the source second.
    NavMeshObstacleUtilities::CopyValuesFrom(target, source);
    EXPECT_EQ(target->shape, NavMeshObstacleShape::Box);
    EXPECT_EQ(target->center, source->center);
    EXPECT_EQ(target->size, source->size);
    // Literals are used here because a copy in the wrong direction would also leave both obstacles
    // equal, and a comparison between the two could not tell.
    EXPECT_FLOAT_EQ(target->radius, 7);
    EXPECT_FLOAT_EQ(target->height, 8);
    EXPECT_TRUE(target->carving);
    EXPECT_FALSE(target->carveOnlyStationary);
    EXPECT_FLOAT_EQ(target->carvingMoveThreshold, 0.3f);
    EXPECT_FLOAT_EQ(target->carvingTimeToStationary, 0.9f);
    EXPECT_EQ(target->velocity, source->velocity);
    // A null on either side must be tolerated. There is nothing to compare afterwards; the test
    // passes if both calls return normally.
    NavMeshObstacleUtilities::CopyValuesFrom(nullptr, source);
    NavMeshObstacleUtilities::CopyValuesFrom(target, nullptr);
}

}  // namespace
}  // namespace tolvan
