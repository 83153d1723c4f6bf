// The server asks this client for an actor's path: it is answered with the navigation
// path from the actor to the destination, with a failure where there is none, and not at
// all before the scene is synchronised.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatars/ActorView.h"
#include "avatars/records/ActorDesc.h"
#include "client/ClientTypes.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/NavigationTestSupport.h"
#include "engine/scene/GameObject.h"
#include "protocol/PathFailedRequestModule.h"
#include "protocol/PathRequestResponseModule.h"
#include "protocol/PathResponseRequestModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "support/RecordingModuleSender.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// One actor with id 9 stands at x = -5 on a ground with a wall; what the client sends back is
// caught by the recording sender.
class ActorPathRequestTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterClientTypes();
        FrontEnd::RegisterObjectViewHandlers();
        // Installed before the first request, so that every answer lands in sender.Sent.
        ModuleSender::Install(&sender);
        GroundWithWall();
        Step();
        auto* view = engine::GameObject::Create("Companion")->AddComponent<ActorView>();
        view->ObjDesc = std::make_shared<ActorDesc>();
        ObjViewRegistry::Instance().RegisterView(9, view);
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = 9;
        view->OnSpawn(spawn);
        // The spawn message sets only objId, so the actor is put in its place afterwards; the
        // paths asked for start here.
        view->SetPosition({-5, 0, 0});
        // Requests are answered only while this flag is set; the second test clears it again to
        // show the silence.
        Game::IsSceneSyncCompleted().Set();
    }
    // The flag and the sender are global, so both are withdrawn here; otherwise they would carry
    // over into the next test.
    void TearDown() override {
        Game::IsSceneSyncCompleted().Unset();
        ObjViewRegistry::Instance().DestroyAllViews();
        ModuleSender::Uninstall(&sender);
        NavigationTest::TearDown();
    }
    static void Ask(float x, float z) {
        ObjView::Dispatch(protocol::PathRequestResponseModule(9, protocol::Vector3fModule(x, 0, z)), 9);
    }

    testing::RecordingModuleSender sender;
};

TEST_F(ActorPathRequestTest, TheAnswerIsTheNavigationPathFromTheActorAroundTheWall) {
    Ask(5, 0);
    const auto answers = sender.Sent<protocol::PathResponseRequestModule>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->objId, 9);
    const protocol::List<protocol::Vector3fModule>& points = answers[0]->path->points;
    // A straight way would have two points, so a third one proves a bend. Being an ASSERT, it also
    // guards front and back below.
    ASSERT_GE(points.size(), 3u) << "around the wall's end";
    EXPECT_NEAR(points.front().x, -5.0f, 0.3f);
    EXPECT_NEAR(points.back().x, 5.0f, 0.3f);
    EXPECT_TRUE(sender.Sent<protocol::PathFailedRequestModule>().empty());
}

TEST_F(ActorPathRequestTest, NoPathIsAnsweredWithAFailureAndNothingIsAnsweredBeforeTheSceneSync) {
    Ask(50, 50);
    EXPECT_TRUE(sender.Sent<protocol::PathResponseRequestModule>().empty());
    ASSERT_EQ(sender.Sent<protocol::PathFailedRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::PathFailedRequestModule>()[0]->objId, 9);

    // The failure recorded above is dropped first, so that an empty list means no answer to the
    // next request.
    sender.sent.clear();
    Game::IsSceneSyncCompleted().Unset();
    // The destination that the first test reaches: the missing answer is due to the flag and not
    // to the place.
    Ask(5, 0);
    EXPECT_TRUE(sender.sent.empty());
}

}  // namespace
}  // namespace tolvan
