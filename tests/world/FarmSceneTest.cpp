// The farm the app package describes: ground the camera sees, that rays hit and that the
// navigation surface covers.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "engine/camera/Camera.h"
#include "engine/io/Resources.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "world/scene/LevelController.h"

namespace tolvan {
namespace {

using namespace engine;

class FarmSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene names the game's own components too (its level controller), and sounds of
        // the audio bundle, which the client holds before any scene loads.
        RegisterClientTypes();
        Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                  "content");
        testing::TestBundles::UseAppVisualDatabase();
        SceneManager::AddSceneSource(std::make_shared<ContentSceneSource>());
        SceneManager::SetActiveScene(SceneManager::CreateScene("Start"));
        auto load = SceneManager::LoadSceneAsync("Farm", LoadSceneMode::Additive);
        ASSERT_TRUE(load);
        ASSERT_TRUE(player.RunUntil([&] { return load->isDone(); }, 100));
    }
    void TearDown() override {
        SceneManager::ClearSceneSources();
        Resources::SetContentRoot({});
        testing::TestBundles::ReleaseAppVisualDatabase();
    }

    Player player;
    testing::LogCapture log;
};

TEST_F(FarmSceneTest, TheGroundIsSeenHitAndWalkable) {
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
    // The level controller comes with the scene's own view, not with the scene.
    EXPECT_TRUE(GameObject::FindObjectsOfType<tolvan::LevelController>().empty());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);

    // The screen's centre looks at the ground.
    const Ray centre = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre, hit, 100.0f, LayerMask::GetMask({9})));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));

    ASSERT_TRUE(Physics::Raycast(Vector3(30, 20, -30), Vector3(0, -1, 0), hit, 40.0f, LayerMask::GetMask({9})));
    EXPECT_NEAR(hit.distance, 20.0f, 1e-4f);

    NavMeshHit onMesh;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(30, 0, -30), onMesh, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-30, 0, -30), Vector3(30, 0, 30), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace tolvan
