// Particle systems as data (play, stop, clear, restart with children, the stop action) and
// line renderers (points, widths, bounds, bad points).

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using ::tolvan::testing::LogCapture;

// The line renderer tests run on this fixture too, though they make no particle system.
class ParticleTest : public EngineTest {
protected:
    ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
        // Set up while inactive, as a template would, so play-on-awake sees the setting.
        GameObject* object = GameObject::Create(name, parent);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        // Tests start the system themselves. With a duration of 1 s and a lifetime of 0.5 s, the
        // last particle of an unlooped run is gone by 1.5 s, and the frame counts below are chosen
        // around those two times.
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->main.duration = 1.0f;
        system->main.startLifetime = 0.5f;
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleTest, ARunEmitsForItsDurationThenLivesOnForTheLifetime) {
    ParticleSystem* system = MakeSystem("Sparks");
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
    // At 1.2 s emission is over but a particle born near 1 s may live until 1.5 s, so the system
    // still counts as playing. Three more frames reach 1.8 s, past both.
    player->RunFrames(6, 0.2);  // 1.2 s: past the duration
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive()) << "the last particles still live";
    EXPECT_TRUE(system->isPlaying());
    player->RunFrames(3, 0.2);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleTest, StopClearAndRestartReachTheChildren) {
    ParticleSystem* parent = MakeSystem("Burst");
    ParticleSystem* child = MakeSystem("Smoke", parent->transform());
    // Looping keeps the 1 s duration from ending either run, so whatever stops here was stopped by
    // a call.
    parent->main.loop = child->main.loop = true;
    parent->Play();
    EXPECT_TRUE(child->isPlaying()) << "with children by default";
    Step();
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(parent->IsAlive()) << "stopping leaves the particles to die";
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
    // Passing false asks about the child alone, which shows that Clear on the parent emptied the
    // child as well.
    EXPECT_FALSE(child->IsAlive(false));

    // Without children only the parent starts. The child stays stopped until Restart, which is how
    // the later check on its emission shows that Restart reaches children.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(parent->IsAlive(true));
    player->RunFrames(3, 0.2);
    // Three frames of 0.2 s add up to 0.6 with rounding, hence the tolerance; after Restart the
    // time is set, not summed, and is compared exactly.
    EXPECT_NEAR(parent->time(), 0.6f, 1e-5f);
    parent->Restart();
    EXPECT_EQ(parent->time(), 0.0f) << "from the start";
    EXPECT_TRUE(child->isEmitting());

    // Unlike the plain Stop above, which left particles alive, this one leaves nothing alive in
    // the same call, with no frame in between.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleTest, StopActionDestroyRemovesTheObjectOnceTheParticlesAreGone) {
    ParticleSystem* system = MakeSystem("Puff");
    system->main.stopAction = ParticleSystemStopAction::Destroy;
    // A handle, not a pointer, because the object is destroyed during the test and must still be
    // asked whether it exists.
    Handle<GameObject> object = system->gameObject();
    system->Play();
    // Five frames make 1.0 s, where the duration ends but particles remain, so the stop action has
    // to wait. Four more make 1.8 s, past the 1.5 s at which the last one dies.
    player->RunFrames(5, 0.2);  // emitting ends
    EXPECT_TRUE(object.Exists());
    player->RunFrames(4, 0.2);
    EXPECT_FALSE(object.Exists());

    ParticleSystem* stopped = MakeSystem("Stopped");
    // A looping system never finishes by itself, so the Disable action can only follow from a
    // stop. Had Restart counted as one, the object would be inactive after the next five frames.
    stopped->main.loop = true;
    stopped->main.stopAction = ParticleSystemStopAction::Disable;
    stopped->Play();
    Step();
    stopped->Restart();  // restarting is no stop
    player->RunFrames(5, 0.2);
    EXPECT_TRUE(stopped->gameObject()->activeSelf());
    stopped->Stop();
    // 0.8 s outlasts the 0.5 s lifetime of the particles left after Stop.
    player->RunFrames(4, 0.2);
    EXPECT_FALSE(stopped->gameObject()->activeSelf());
}

TEST_F(ParticleTest, PlayOnAwakeAndTemplateData) {
    // Enums are written as their numbers: simulationSpace 1 reads as World, stopAction 2 as
    // Destroy and shapeType 6 as MeshRenderer. The $path names a child of the same template.
    const Template t = Template::Parse(R"({"name": "Fx", "components": [{"$type": "Engine.ParticleSystem",
        "main": {"duration": 2, "loop": false, "startRotation": 1.5, "simulationSpace": 1, "stopAction": 2},
        "emission": {"enabled": false, "rateOverTimeMultiplier": 4,
                     "bursts": [{"time": 0.5, "minCount": 3, "maxCount": 7}]},
        "shape": {"shapeType": 6, "radius": 0.25, "meshRenderer": {"$path": "Body"}}}],
        "children": [{"name": "Body", "components": [{"$type": "Engine.MeshRenderer"}]}]})");
    GameObject* fx = t.Instantiate();
    auto* system = fx->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // Nothing here calls Play, and the disabled emission module does not keep the system from
    // playing.
    EXPECT_TRUE(system->isPlaying()) << "plays on awake";
    EXPECT_EQ(system->main.duration, 2.0f);
    EXPECT_EQ(system->main.startRotation, 1.5f);
    EXPECT_EQ(system->main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_EQ(system->main.stopAction, ParticleSystemStopAction::Destroy);
    EXPECT_FALSE(system->emission.enabled);
    EXPECT_EQ(system->emission.rateOverTimeMultiplier, 4.0f);
    ASSERT_EQ(system->emission.burstCount(), 1);
    EXPECT_EQ(system->emission.bursts[0].minCount, 3);
    EXPECT_EQ(system->emission.bursts[0].maxCount, 7);
    EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::MeshRenderer);
    EXPECT_EQ(system->shape.radius, 0.25f);
    // The reference must land on the renderer of this instance's own Body child.
    EXPECT_EQ(system->shape.meshRenderer.Get(),
              fx->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>());
}

TEST_F(ParticleTest, LinePointsWidthsAndBounds) {
    GameObject* object = GameObject::Create("Line");
    object->transform()->SetPosition({10, 0, 0});
    auto* line = object->AddComponent<LineRenderer>();
    line->startWidth = 0.2f;
    line->endWidth = 0.5f;
    ASSERT_TRUE(line->SetPositions({{0, 0, 0}, {2, 1, 0}, {4, 0, 3}}));
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 1, 0));
    Bounds bounds = line->bounds();
    // The object stands at x = 10, but points are in world space by default, so its position plays
    // no part. The margin is half the wider end: 0.5 / 2 = 0.25 on every side.
    EXPECT_EQ(bounds.min(), Vector3(-0.25f, -0.25f, -0.25f)) << "world points grown by the widest width";
    EXPECT_EQ(bounds.max(), Vector3(4.25f, 1.25f, 3.25f));

    line->useWorldSpace = false;
    bounds = line->bounds();
    // The first point is now at 10 + 0 on x, less the 0.25 margin: 9.75.
    EXPECT_EQ(bounds.min(), Vector3(9.75f, -0.25f, -0.25f)) << "local points follow the object";

    line->SetPositionCount(5);
    EXPECT_EQ(line->GetPosition(4), Vector3()) << "new points start at the origin";

    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    line->SetPosition(1, {nan, 0, 0});
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 1, 0)) << "a point that is not finite is refused";
    // One bad point rejects the whole list. Had the good one been taken, the count would no longer
    // be 5.
    EXPECT_FALSE(line->SetPositions({{0, 0, 0}, {0, nan, 0}}));
    EXPECT_EQ(line->positionCount(), 5) << "refused whole";
    line->SetPosition(7, {0, 0, 0});
    EXPECT_EQ(line->GetPosition(-1), Vector3());
    line->SetPositionCount(-2);
    // Five refused calls, five errors: two with a NaN, index 7 of 5 points, index -1, and a
    // negative count.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 5u);
    // A NaN that had slipped into the points would surface here.
    EXPECT_TRUE(std::isfinite(line->bounds().size().x));
}

TEST_F(ParticleTest, TemplatesCarryLines) {
    const Template t = Template::Parse(R"({"name": "Path", "components": [{"$type": "Engine.LineRenderer",
        "positions": [[0, 0, 0], [1, 0, 0]], "startWidth": 0.1, "endWidth": 0.3, "useWorldSpace": false}]})");
    auto* line = t.Instantiate()->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->endWidth, 0.3f);
    // World space is the default, so false can only have come from the template.
    EXPECT_FALSE(line->useWorldSpace);
}

}  // namespace
}  // namespace tolvan::engine::testing
