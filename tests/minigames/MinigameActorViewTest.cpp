// A minigame's actor walks the server's paths like every actor and falls asleep on the
// server's word, stopping where it stands.

#include "minigames/actors/MinigameActorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/records/ActorDesc.h"
#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/time/ServerTime.h"
#include "protocol/ActorSpawnModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/SleepActivityModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewHandlers.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Sends an actor walk and sleep messages through ObjView::Dispatch and checks that its state and
// position follow. The fixture registers the client types and the view handlers first, because
// dispatch needs the handler table to find the method and the view registry to find the actor.
// Frames run on a manual clock, so a test decides how much time passes.
class MinigameActorViewTest : public ::testing::Test {
protected:
    MinigameActorViewTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {}

    void SetUp() override {
        RegisterClientTypes();
        FrontEnd::RegisterObjectViewHandlers();
        ServerTime::Reset();
    }
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        ServerTime::Reset();
    }

    MinigameActorView* Spawn(int32_t objId) {
        auto desc = std::make_shared<ActorDesc>();
        desc->actorStats = {3.0f, 5.0f};
        auto* view = engine::GameObject::Create("Sheep")->AddComponent<MinigameActorView>();
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(objId, view);
        protocol::ActorSpawnModule spawn;
        spawn.objId = objId;
        view->OnSpawn(spawn);
        return view;
    }

    // Declared before the player, which the constructor builds from it; members are initialised in
    // this order.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_F(MinigameActorViewTest, TheFrontEndBindsTheSleepMessageToTheActor) {
    const ObjViewHandlers::Entry* entry = ObjViewHandlers::Table().Find(protocol::SleepActivityModule::kInfo);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->viewTypeName, "MinigameActorView");
    EXPECT_EQ(entry->methodName, "AnimalSleepActivity");
}

TEST_F(MinigameActorViewTest, AWalkingActorStopsWhereItStandsAndSleeps) {
    MinigameActorView* sheep = Spawn(31);
    protocol::PathModule path;
    path.points = {{0, 0, 0}, {0, 0, 6}};
    // The path is 6 long, which 2.0 a second covers in the given 3000 ms. After one second the
    // actor is about 2 along, past the 1.0 asked for below and still far from the end.
    ObjView::Dispatch(protocol::RunPathActivityModule(31, 0, 2.0f, 3000, path), 31);
    ASSERT_EQ(sheep->State(), ActorState::Walking);
    player.RunFor(1.0, 0.1);
    const float stoppedAt = sheep->Position().z;
    EXPECT_GT(stoppedAt, 1.0f);

    ObjView::Dispatch(protocol::SleepActivityModule(31), 31);
    EXPECT_EQ(sheep->State(), ActorState::Sleeping);
    EXPECT_FALSE(sheep->Movement()->IsWalking());
    // Another second would bring a walking actor to about 4, so an unchanged z shows that the
    // movement itself ended and not just the state.
    player.RunFor(1.0, 0.1);
    EXPECT_FLOAT_EQ(sheep->Position().z, stoppedAt);
}

}  // namespace
}  // namespace tolvan
