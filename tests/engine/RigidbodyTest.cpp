// The rigid-body step on Bullet: falling, layers, fixed rate, forces and the two-way sync.

#include <cmath>

#include "engine/PhysicsTestSupport.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using tolvan::testing::LogCapture;

constexpr int EffectLayer = 18;

class RigidbodyTest : public PhysicsTest {
protected:
    void TearDown() override {
        PhysicsTest::TearDown();
        Physics::ResetSimulationSettings();
    }
    // A plate whose top lies at `top`.
    BoxCollider* Plate(float top, int layer) { return Box({0, top - 0.5f, 0}, {20, 1, 20}, layer); }
    Rigidbody* Body(const Vector3& at, int layer = 0, float size = 0.5f) {
        GameObject* object = Place(at, layer);
        object->AddComponent<BoxCollider>()->SetSize({size, size, size});
        return object->AddComponent<Rigidbody>();
    }
};

// The falling fruit: a kinematic box on the effect layer, released with an impulse, passes the
// ground of another layer and comes to rest on the effect collider below it.
TEST_F(RigidbodyTest, AFruitFallsCollidesWithItsLayerOnlyAndStops) {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != EffectLayer) Physics::IgnoreLayerCollision(EffectLayer, layer);
    ASSERT_TRUE(Physics::GetIgnoreLayerCollision(0, EffectLayer));
    ASSERT_FALSE(Physics::GetIgnoreLayerCollision(EffectLayer, EffectLayer));
    Plate(0.0f, 0);
    Plate(-3.0f, EffectLayer);

    Rigidbody* fruit = Body({0, 2, 0}, EffectLayer);
    auto material = std::make_shared<PhysicMaterial>("Fruit");
    fruit->GetComponent<BoxCollider>()->sharedMaterial = material;
    fruit->SetMass(50.0f);
    fruit->SetAngularDrag(0.0f);
    fruit->SetIsKinematic(true);
    fruit->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    player->RunFor(1.0, 0.05);
    ExpectNear(fruit->transform()->position(), {0, 2, 0});

    fruit->SetIsKinematic(false);
    const Vector3 direction = Vector3(1, 0, 1).normalized();
    fruit->AddForce(direction * 150.0f, ForceMode::Impulse);
    ExpectNear(fruit->velocity(), direction * 3.0f, 1e-4f);  // 150 / 50
    player->RunFor(6.0, 1.0 / 30.0);

    const Vector3 rest = fruit->transform()->position();
    EXPECT_NEAR(rest.y, -3.0f + 0.25f, 0.03f) << "on the effect plate, not the ground";
    EXPECT_GT(Vector3(rest.x, 0, rest.z).magnitude(), 1.0f) << "the impulse carried it sideways";
    EXPECT_LT(fruit->velocity().magnitude(), 0.05f);
    // Locked about X and Z: it may only have turned about Y.
    ExpectNear(fruit->transform()->up(), {0, 1, 0}, 1e-3f);
}

// Steps of Time::fixedDeltaTime inside the frame: a frame holding less than one step moves
// nothing, the rest of a frame carries over. Bullet's integrator: v += g dt, then x += v dt.
TEST_F(RigidbodyTest, TheStepRunsAtTheFixedRateInsideTheFrame) {
    Rigidbody* ball = Body({0, 10, 0});
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    auto fallAfter = [](int steps) { return 9.81f * 0.02f * 0.02f * static_cast<float>(steps * (steps + 1)) / 2.0f; };
    Step(0.01);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 10.0f) << "half a step";
    Step(0.01);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f - fallAfter(1), 1e-5f);
    Step(0.1);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f - fallAfter(6), 1e-4f);
    Time::SetTimeScale(0.0f);
    Step(0.1);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f - fallAfter(6), 1e-4f) << "paused game time";
    Time::SetTimeScale(1.0f);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        float amount;
        float change;  // after one 0.02 s step, mass 50
    };
    for (const Case& c : {Case{ForceMode::Impulse, 150.0f, 3.0f}, Case{ForceMode::VelocityChange, 3.0f, 3.0f},
                          Case{ForceMode::Force, 150.0f, 0.06f}, Case{ForceMode::Acceleration, 3.0f, 0.06f}}) {
        Rigidbody* body = Body({0, 50, 0});
        body->SetMass(50.0f);
        body->SetUseGravity(false);
        body->AddForce({c.amount, 0, 0}, c.mode);
        Step(0.02);
        EXPECT_NEAR(body->velocity().x, c.change, 1e-4f) << static_cast<int>(c.mode);
        Step(0.02);
        EXPECT_NEAR(body->velocity().x, c.change, 1e-4f) << "a force lasts one step; " << static_cast<int>(c.mode);
        Object::DestroyImmediate(body->gameObject());
    }
    // Nothing moves a kinematic body but its object.
    Rigidbody* still = Body({0, 50, 0});
    still->SetIsKinematic(true);
    still->AddForce({0, 100, 0}, ForceMode::Impulse);
    still->SetVelocity({5, 0, 0});
    Step(0.1);
    ExpectNear(still->transform()->position(), {0, 50, 0});
}

TEST_F(RigidbodyTest, BodiesAndObjectsFollowEachOther) {
    Plate(0.0f, 0);
    Rigidbody* box = Body({0, 0.25f, 0});
    player->RunFor(1.0);
    ASSERT_NEAR(box->transform()->position().y, 0.25f, 0.02f);
    // The game moves the object: the body is put there before the next step.
    box->transform()->SetPosition({3, 5, 0});
    EXPECT_NEAR(box->position().y, 0.25f, 0.02f) << "until the step";
    Step(0.02);
    EXPECT_NEAR(box->position().x, 3.0f, 1e-4f);
    EXPECT_LT(box->position().y, 5.0f);
    EXPECT_GT(box->position().y, 4.9f);
    // A kinematic body follows its object and carries what rests on it.
    Rigidbody* lift = Body({10, 1, 0}, 0, 2.0f);
    lift->SetIsKinematic(true);
    Rigidbody* rider = Body({10, 2.5f, 0});
    player->RunFor(1.0);
    const float riderBefore = rider->transform()->position().y;
    for (int i = 1; i <= 30; ++i) {
        lift->transform()->SetPosition({10, 1 + 0.02f * i, 0});
        Step(1.0 / 30.0);
    }
    EXPECT_NEAR(rider->transform()->position().y, riderBefore + 0.6f, 0.05f);
}

TEST_F(RigidbodyTest, TriggersAndIgnoredLayersLetBodiesThrough) {
    BoxCollider* trigger = Plate(0.0f, 0);
    trigger->isTrigger = true;
    trigger->SetSize({20, 1, 20});  // a shape change makes the step read it again
    Plate(-5.0f, 3);
    Physics::IgnoreLayerCollision(3, 0);
    Rigidbody* ball = Body({0, 1, 0});
    player->RunFor(3.0);
    EXPECT_LT(ball->transform()->position().y, -6.0f) << "through the trigger and the ignored layer";
    Physics::IgnoreLayerCollision(3, 0, false);
    Plate(-20.0f, 3);
    ball->transform()->SetPosition({0, -19, 0});
    ball->SetVelocity({0, 0, 0});
    player->RunFor(2.0);
    EXPECT_NEAR(ball->transform()->position().y, -19.75f, 0.03f) << "the pair collides again";
}

TEST_F(RigidbodyTest, BadValuesAreRefusedAndTheWorldGoesWithItsLastBody) {
    Rigidbody* body = Body({0, 0, 0});
    body->SetMass(50.0f);
    LogCapture log;
    body->SetMass(0.0f);
    body->SetMass(-1.0f);
    body->SetMass(std::nanf(""));
    body->SetDrag(-0.5f);
    body->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    Physics::IgnoreLayerCollision(32, 0);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 6u);
    EXPECT_FLOAT_EQ(body->mass(), 50.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(RigidbodyWorld::Get().bodyCount(), 1u);
    EXPECT_EQ(RigidbodyWorld::Get().fixedColliderCount(), 0u) << "its own collider is the body";
    Box({5, 0, 0});
    Step();
    EXPECT_EQ(RigidbodyWorld::Get().fixedColliderCount(), 1u);
    body->SetEnabled(false);
    EXPECT_EQ(RigidbodyWorld::Get().bodyCount(), 0u);
    EXPECT_EQ(RigidbodyWorld::Get().fixedColliderCount(), 0u) << "no world without a body";
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace tolvan::engine::testing
