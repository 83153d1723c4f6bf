// A fruit tree's regrow puts every fruit back where content placed it, whatever it did in
// between, for the few fruit a tree usually carries and for a tree that carries more.

#include <gtest/gtest.h>

#include <string>

#include "buildings/SceneCleanup.h"
#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/time/Player.h"
#include "production/harvesting/FallingFruitsAnimator.h"

namespace tolvan {
namespace {

class FallingFruitsAnimatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterClientTypes(); }
    void TearDown() override { testing::DestroyRootObjects(); }

    // A tree with its fruit under a group ("Cones"), as content may make one: fruit i at
    // (i, 2 + i, 0), turned i tens of degrees and scaled 1 + i / 10.
    static FallingFruitsAnimator* Tree(int fruitCount) {
        std::string paths;
        std::string cones;
        for (int i = 0; i < fruitCount; ++i) {
            const std::string name = "Cone" + std::to_string(i);
            paths += std::string(i ? ", " : "") + R"({"$path": "Cones/)" + name + R"("})";
            cones += std::string(i ? ", " : "") + R"({"name": ")" + name + R"(", "transform": {"position": [)" +
                     std::to_string(i) + ", " + std::to_string(2 + i) + R"(, 0], "euler": [0, )" +
                     std::to_string(10 * i) + R"(, 0], "scale": [)" + std::to_string(1.0 + 0.1 * i) + ", 1, 1]}}";
        }
        const engine::Template tree = engine::Template::Parse(
            R"({"name": "Tree", "components": [{"$type": "Tolvan.FallingFruitsAnimator", "fruits": [)" + paths +
            R"(]}], "children": [{"name": "Cones", "children": [)" + cones + "]}]}");
        engine::GameObject* object =
            engine::Object::Instantiate(tree, engine::Vector3(), engine::Quaternion::identity, nullptr);
        return object == nullptr ? nullptr : object->GetComponent<FallingFruitsAnimator>();
    }

    engine::Player player;
};

TEST_F(FallingFruitsAnimatorTest, ARegrowPutsEveryFruitBackWhereContentPlacedIt) {
    for (int fruitCount : {3, static_cast<int>(FallingFruitsAnimator::InlineFruitPlaces) + 3}) {
        SCOPED_TRACE(fruitCount);
        FallingFruitsAnimator* tree = Tree(fruitCount);
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->fruits.size(), static_cast<std::size_t>(fruitCount));
        ASSERT_EQ(tree->originalFruitPositions.size(), tree->fruits.size());
        for (const auto& fruit : tree->fruits) {
            engine::Transform* place = fruit->transform();
            place->SetLocalPosition(engine::Vector3(50, -3, 7));
            place->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
            place->SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
        }
        tree->TriggerRegrow();
        for (int i = 0; i < fruitCount; ++i) {
            SCOPED_TRACE(i);
            const engine::Transform* place = tree->fruits[static_cast<std::size_t>(i)]->transform();
            const float at = static_cast<float>(i);
            EXPECT_NEAR(place->localPosition().x, at, 1e-4f);
            EXPECT_NEAR(place->localPosition().y, 2.0f + at, 1e-4f);
            EXPECT_NEAR(place->localScale().x, 1.0f + 0.1f * at, 1e-4f);
            EXPECT_NEAR(place->localRotation().eulerAngles().y, 10.0f * at, 1e-2f);
        }
        engine::Object::DestroyImmediate(tree->gameObject());
    }
}

}  // namespace
}  // namespace tolvan
