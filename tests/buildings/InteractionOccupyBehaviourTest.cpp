// Decorations the farmer occupies: who may get on, where the farmer walks to, the start, loop
// and finish phases with the object's shared animation state, and leaving by a building
// move or by the farmer's view going away.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "buildings/SceneCleanup.h"
#include "buildings/decorations/InteractionOccupyBehaviour.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Seats farmers on a bench built in code and follows each stay through Interact, the start, the
// loop and the finish, checking the farmer's place and freedom to move along with the bench's user
// count and state. Settings go in through a callback before the bench becomes active, and time
// passes only when a test steps it. Farmers made as local are also stored in Game::Me, which is
// shared and therefore cleared after each test. The last tests cover the debug listing of a curve
// and the reading of fields from a template.
class InteractionOccupyBehaviourTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
    }
    void TearDown() override {
        testing::DestroyRootObjects();
        Game::Me() = {};
        EngineTest::TearDown();
    }

    // A bench at the origin with `slots` seats one unit apart along +z, east of the centre.
    InteractionOccupyBehaviour* Bench(int slots, const std::function<void(InteractionOccupyBehaviour&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::Create("Bench");
        // The bench stays inactive until its targets and the caller's settings are in place, so
        // the behaviour never starts on half-filled lists.
        object->SetActive(false);
        auto* bench = object->AddComponent<InteractionOccupyBehaviour>();
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* seat = engine::GameObject::Create("Seat" + std::to_string(i), object->transform());
            seat->transform()->SetLocalPosition({1.0f, 0.5f, static_cast<float>(i)});
            seat->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
            // The same seat transform serves as the place to sit and as a given point to walk to,
            // which is why both lists have one entry per slot in the same order.
            bench->LerpTargets.emplace_back(seat->transform());
            bench->MoveTargets.emplace_back(seat->transform());
        }
        if (configure) configure(*bench);
        object->SetActive(true);
        return bench;
    }
    FarmerView* Farmer(const engine::Vector3& at, bool local = false) {
        // The counter starts at 0 for each test because every test gets a fresh fixture, so the
        // first farmer is always Farmer0. The out-of-reach test relies on that name in its
        // expected warning.
        engine::GameObject* object = engine::GameObject::Create("Farmer" + std::to_string(farmers++));
        object->transform()->SetPosition(at);
        auto* farmer = object->AddComponent<FarmerView>();
        if (local) Game::Me() = engine::Handle<FarmerView>(farmer);
        return farmer;
    }
    void Seconds(float seconds) {
        // Time advances in frames of 0.05 rather than one large step, so phases that change from
        // frame to frame get to run in order. Seconds(0.1f), for example, makes two steps.
        for (float t = 0.0f; t < seconds; t += 0.05f) Step(0.05);
    }
    int farmers = 0;
};

TEST_F(InteractionOccupyBehaviourTest, WhoMayGetOnDependsOnUsersAndSlots) {
    struct Case {
        const char* label;
        MultiUserSetting users;
        InteractionStartMode start;
        int slots;
        int accepted;
        const char* refusal;
    };
    // Three farmers try each bench. With a single user the two spare seats don't help, so one gets
    // on; with many users and a lerp start the two seats are the limit and the third is refused.
    // The other two start modes need no seat, so an empty target list doesn't limit them.
    const Case cases[] = {
        {"one user, free seats left", MultiUserSetting::No, InteractionStartMode::LerpToTargetTransform, 3, 1,
         "ObjectInteractionBehaviour: Can't interact. Object is in use by other farmer."},
        {"many users, as many as seats", MultiUserSetting::Yes, InteractionStartMode::LerpToTargetTransform, 2, 2,
         "ObjectInteractionBehaviour: Can't interact. All slots filled."},
        {"many users, no seats needed", MultiUserSetting::Yes, InteractionStartMode::NoStartPhase, 0, 3, nullptr},
        {"no seat at all", MultiUserSetting::Yes, InteractionStartMode::PlayAnimationClip, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing::LogCapture log;
        InteractionOccupyBehaviour* bench = Bench(c.slots, [&](InteractionOccupyBehaviour& b) {
            b.MultiUserSupport = c.users;
            b.StartMode = c.start;
        });
        int accepted = 0;
        // No frame passes between the attempts, so a place has to count as taken as soon as
        // Interact returns true, not when the farmer arrives on the seat.
        for (int i = 0; i < 3; ++i) accepted += bench->Interact(Farmer({-2.0f, 0.0f, static_cast<float>(i)})) ? 1 : 0;
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(bench->FarmersOnObject(), c.accepted);
        if (c.refusal != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.refusal));
        }
        // Clears the bench and its farmers so that the next row starts with an empty scene.
        testing::DestroyRootObjects();
    }
}

TEST_F(InteractionOccupyBehaviourTest, AFarmerOutOfReachIsRefused) {
    testing::LogCapture log;
    // The pair is the enabled flag and the distance. At x = 5 the farmer is 5 from the bench's
    // centre and about 4 from its seat, beyond the limit of 2 by either measure; at x = 1.5 it is
    // within the limit by both.
    InteractionOccupyBehaviour* bench = Bench(1, [](InteractionOccupyBehaviour& b) { b.HasFailDistance = {true, 2.0f}; });
    EXPECT_FALSE(bench->Interact(Farmer({5, 0, 0})));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "ObjectInteractionBehaviour: Interaction failed. Actor Farmer0 can't reach Bench"));
    // A refused farmer must not hold the single place, or the nearer one below would be turned
    // away as well.
    EXPECT_EQ(bench->FarmersOnObject(), 0);
    EXPECT_TRUE(bench->Interact(Farmer({1.5f, 0, 0})));
}

TEST_F(InteractionOccupyBehaviourTest, TheApproachPointStaysOutsideTheObject) {
    struct Case {
        const char* label;
        ObjectApproachMode mode;
        InteractionStartMode start;
        int slots;
        engine::Vector3 farmer;
        engine::Vector3 expected;
    };
    // In the second row the offset from seat to farmer is (4, -0.5, 0), about 4.031 long. Half a
    // unit along it adds 0.5 x 4 / 4.031 = 0.49614 to x, giving 1.49614, and the height is then
    // set to the bench's 0. In the third row the farmer at z = 3 is nearest the last seat, at z =
    // 2, whose own height of 0.5 is dropped too.
    const Case cases[] = {
        // No seat: the object's centre moved half a unit towards the farmer, pushed out to 1.15.
        {"close as possible, no seat", ObjectApproachMode::GetAsCloseAsPossible, InteractionStartMode::NoStartPhase, 0, {-4, 0, 0}, {-1.15f, 0, 0}},
        // The free seat (1, 0.5, 0) moved half a unit towards a farmer east of it, at the bench's height.
        {"close as possible, a seat", ObjectApproachMode::GetAsCloseAsPossible, InteractionStartMode::LerpToTargetTransform, 1, {5, 0, 0}, {1.49614f, 0, 0}},
        // The seat nearest the farmer, as it stands (already outside).
        {"given points", ObjectApproachMode::MoveToClosestGivenTransform, InteractionStartMode::NoStartPhase, 3, {4, 0, 3}, {1.0f, 0, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InteractionOccupyBehaviour* bench = Bench(c.slots, [&](InteractionOccupyBehaviour& b) {
            b.ApproachMode = c.mode;
            b.StartMode = c.start;
        });
        const engine::Vector3 at = bench->GetInteractionPosition(Farmer(c.farmer), 1.0f);
        EXPECT_NEAR(engine::Vector3::Distance(at, c.expected), 0.0f, 1e-4f)
            << at.x << ", " << at.y << ", " << at.z;
        testing::DestroyRootObjects();
    }
}

TEST_F(InteractionOccupyBehaviourTest, ATimedSitLerpsInLoopsAndLerpsBackFacingWhereTheFarmerCameFrom) {
    InteractionOccupyBehaviour* bench = Bench(1, [](InteractionOccupyBehaviour& b) {
        b.LoopEndCondition = LoopEndConditionMode::Timeout;
        b.LoopTimeout = 1.0f;
    });
    FarmerView* farmer = Farmer({-2, 0, 0}, true);
    ASSERT_TRUE(bench->Interact(farmer));
    // The farmer is locked and the object marked as starting within the Interact call itself,
    // before any frame has run.
    EXPECT_FALSE(farmer->CanMove);
    EXPECT_EQ(farmer->State(), ActorState::InteractingWithObject);
    EXPECT_EQ(bench->ObjectState(), InteractionObjectState::Starting);
    // Long enough for the lerp onto the seat to finish, yet well short of the one-second loop
    // timeout, so the checks land inside the loop.
    Seconds(0.4f);
    // On the seat, in the loop.
    EXPECT_NEAR(engine::Vector3::Distance(farmer->transform()->position(), {1.0f, 0.5f, 0.0f}), 0.0f, 1e-4f);
    EXPECT_EQ(bench->ObjectState(), InteractionObjectState::Looping);
    EXPECT_TRUE(bench->IsOnObject(farmer));
    // Together with the next call this covers the rest of the loop and the lerp back.
    Seconds(1.0f);
    Seconds(0.5f);
    // Back where it stood, looking away from the bench (-x), free again.
    EXPECT_NEAR(engine::Vector3::Distance(farmer->transform()->position(), {-2, 0, 0}), 0.0f, 1e-4f);
    // The seat is turned by 180 degrees and so faces -z; a heading of -x therefore can't be left
    // over from sitting.
    EXPECT_NEAR(farmer->transform()->forward().x, -1.0f, 1e-4f);
    EXPECT_FALSE(bench->IsOnObject(farmer));
    EXPECT_EQ(bench->ObjectState(), InteractionObjectState::Idling);
    EXPECT_TRUE(farmer->CanMove);
    EXPECT_EQ(farmer->State(), ActorState::Idle);
}

TEST_F(InteractionOccupyBehaviourTest, ATapEndsTheOwnFarmersStayAndTheTappedWalkFollowsOnceOff) {
    InteractionOccupyBehaviour* bench = Bench(1, [](InteractionOccupyBehaviour& b) {
        b.LoopEndCondition = LoopEndConditionMode::PlayerTap;
    });
    FarmerView* farmer = Farmer({-2, 0, 0}, true);
    ASSERT_TRUE(bench->Interact(farmer));
    Seconds(2.0f);
    ASSERT_TRUE(bench->IsOnObject(farmer)) << "only a tap ends the stay";
    FarmerMovementBehaviour* movement = farmer->GetMovement();
    int requests = 0;
    // Kept in a variable because the same handler is passed to Unsubscribe below. It refers to the
    // local counter, so it has to be off the event before the test returns.
    const LocalEvent<std::function<void()>, engine::Handle<ObjView>>::Handler counted(
        [&requests](std::function<void()>, engine::Handle<ObjView>) { ++requests; });
    movement->OnMovementRequestByMe.Subscribe(counted);
    // This request acts as the tap. It returns false because the farmer can't walk yet, but it
    // still raises the event once and starts the leave; the second count comes when the walk is
    // requested again after the finish.
    EXPECT_FALSE(movement->MoveFarmerTo(engine::Vector3(5.0f, 0.0f, 0.0f))) << "the farmer is still seated";
    Seconds(1.0f);
    movement->OnMovementRequestByMe.Unsubscribe(counted);
    EXPECT_FALSE(bench->IsOnObject(farmer));
    EXPECT_TRUE(farmer->CanMove);
    EXPECT_EQ(requests, 2) << "the held request is made again once the farmer is off";
}

TEST_F(InteractionOccupyBehaviourTest, MovingTheBuildingEndsEveryInteractionThroughItsFinish) {
    InteractionOccupyBehaviour* bench = Bench(2, [](InteractionOccupyBehaviour& b) {
        b.MultiUserSupport = MultiUserSetting::Yes;
        // Teleporting back takes no lerp time, so the two frames after the move begins are enough
        // for both farmers to be off.
        b.FinishMode = InteractionFinishMode::TeleportToStartPosition;
    });
    FarmerView* first = Farmer({-2, 0, 0});
    FarmerView* second = Farmer({-2, 0, 3});
    ASSERT_TRUE(bench->Interact(first));
    ASSERT_TRUE(bench->Interact(second));
    Seconds(2.0f);
    // Tap-ended loops: both still sit.
    EXPECT_EQ(bench->FarmersOnObject(), 2);
    bench->OnBeginBuildingMovement();
    Seconds(0.1f);
    EXPECT_EQ(bench->FarmersOnObject(), 0);
    // The second farmer returns to its own start at z = 3, so start positions are kept per farmer
    // and not per object.
    EXPECT_NEAR(engine::Vector3::Distance(second->transform()->position(), {-2, 0, 3}), 0.0f, 1e-4f);
    EXPECT_EQ(bench->ObjectState(), InteractionObjectState::Idling);
}

TEST_F(InteractionOccupyBehaviourTest, LeavingFromTheStartSpotFacesTheUnrotatedWay) {
    // No start phase: the farmer never moves, so the finish has no direction to face.
    InteractionOccupyBehaviour* bench = Bench(0, [](InteractionOccupyBehaviour& b) {
        b.StartMode = InteractionStartMode::NoStartPhase;
        b.FinishMode = InteractionFinishMode::TeleportToStartPosition;
    });
    FarmerView* farmer = Farmer({-2, 0, 0});
    // A turn of 90 degrees gives a rotation w of about 0.707, so the final w of 1 proves the
    // heading was reset and not merely left alone.
    farmer->transform()->SetEulerAngles({0, 90, 0});
    ASSERT_TRUE(bench->Interact(farmer));
    Step();
    bench->RequestLeave(farmer);
    Seconds(0.1f);
    EXPECT_FALSE(bench->IsOnObject(farmer));
    EXPECT_NEAR(farmer->transform()->rotation().w, 1.0f, 1e-5f);
}

TEST_F(InteractionOccupyBehaviourTest, AFarmerWhoseViewGoesMidInteractionFreesTheObject) {
    InteractionOccupyBehaviour* bench = Bench(1);
    FarmerView* gone = Farmer({-2, 0, 0});
    ASSERT_TRUE(bench->Interact(gone));
    Seconds(0.5f);
    // The farmer is destroyed while seated and without any leave request, so the bench has to
    // notice the loss by itself in the frames that follow.
    engine::Object::DestroyImmediate(gone->gameObject());
    Seconds(0.1f);
    EXPECT_EQ(bench->FarmersOnObject(), 0);
    // The only seat must be usable again, not just missing from the count.
    EXPECT_TRUE(bench->Interact(Farmer({-2, 0, 0})));
}

TEST_F(InteractionOccupyBehaviourTest, TheDebugListingNamesEveryKeyOfTheHopCurve) {
    InteractionOccupyBehaviour* bench = Bench(1);
    testing::LogCapture log;
    bench->Output();
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages(engine::LogType::Log))
        if (line.rfind("key: ", 0) == 0) lines.push_back(line);
    // An assertion rather than an expectation, because the next line indexes the list. The middle
    // key is the top of the hop, 0.6 at half time.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "key: Time: 0.5 value: 0.6 In: 0.006534 out: 0.006534 inW: 0.33333334 outW: 0.33333334");
}

TEST_F(InteractionOccupyBehaviourTest, TheFailDistanceAndTheFourCurvesAreReadFromTheTemplateAndAWrongOneIsLogged) {
    RegisterClientTypes();
    // The fields are pasted after the $type entry and its comma, so callers pass bare members
    // without enclosing braces or a trailing comma.
    const auto read = [](const char* fields) {
        return engine::Template(nlohmann::json::parse(std::string(R"({"name": "Bench", "components": [
            {"$type": "Tolvan.InteractionOccupyBehaviour", )") + fields + "}]}")).Instantiate();
    };
    {
        testing::LogCapture log;
        // A plain number both enables the fail distance and sets its value. Curves are lists of
        // time and value pairs, and the key at time 2 shows that times are kept as written, not
        // scaled to end at 1.
        engine::GameObject* object = read(R"("HasFailDistance": 2.5, "LerpProgressCurve": [[0, 0], [0.5, 0.9], [1, 1]],
            "AdditionalJumpHeightCurve": [[0, 0], [0.5, 0.2], [1, 0]], "LerpBackProgressCurve": [[0, 0], [2, 1]],
            "AdditionalJumpBackHeightCurve": [[0, 0], [1, 0]])");
        ASSERT_NE(object, nullptr);
        const auto* bench = object->GetComponent<InteractionOccupyBehaviour>();
        ASSERT_NE(bench, nullptr);
        EXPECT_TRUE(bench->HasFailDistance.Enabled);
        EXPECT_FLOAT_EQ(bench->HasFailDistance.Value, 2.5f);
        EXPECT_NEAR(bench->LerpProgressCurve.Evaluate(0.5f), 0.9f, 1e-4f);
        EXPECT_NEAR(bench->AdditionalJumpHeightCurve.Evaluate(0.5f), 0.2f, 1e-4f);
        ASSERT_EQ(bench->LerpBackProgressCurve.keys().size(), 2u);
        EXPECT_FLOAT_EQ(bench->LerpBackProgressCurve.keys()[1].time, 2.0f);
        EXPECT_NEAR(bench->AdditionalJumpBackHeightCurve.Evaluate(0.5f), 0.0f, 1e-4f) << "no hop back";
        EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
        engine::Object::DestroyImmediate(object);
    }
    {
        testing::LogCapture log;
        // Both wrong fields hold strings where a number and a list belong. Each must be logged by
        // name and keep its default, while the object is still created.
        engine::GameObject* object = read(R"("HasFailDistance": "far", "LerpProgressCurve": "steep", "FarmerJumpsBack": true)");
        ASSERT_NE(object, nullptr);
        const auto* bench = object->GetComponent<InteractionOccupyBehaviour>();
        ASSERT_NE(bench, nullptr);
        EXPECT_FALSE(bench->HasFailDistance.Enabled);
        // A straight line from 0 to 1 gives 0.5 at half time, whereas the curve in the block above
        // gave 0.9 there.
        EXPECT_NEAR(bench->LerpProgressCurve.Evaluate(0.5f), 0.5f, 1e-4f) << "the linear default stays";
        EXPECT_TRUE(bench->FarmerJumpsBack) << "the fields after a wrong one are still read";
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "HasFailDistance")) << log.Output();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "LerpProgressCurve")) << log.Output();
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace tolvan
