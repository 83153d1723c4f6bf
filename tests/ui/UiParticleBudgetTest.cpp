// The budget of UI particles: requests served up to the cap, the emptiest effects first,
// the rest forgotten; particles given back or destroyed leave the count.

#include "ui/icons/FairParticleCacheManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ui/icons/AdvancedParticleUi.h"
#include "ui/icons/ParticleUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

// Drives a particle manager and the cache it gives for one sparkle template frame by frame, under
// a small cap set in each budget test. Requests made through the cache wait for the next Step,
// where the manager ranks them by the live particles they name and runs the callback of those it
// serves. Fill brings the used count to a known start and Ask then files the requests under test,
// so the cap must be set before Fill and results read after a Step. The last test leaves the cache
// aside and calls one advanced particle directly.
class UiParticleBudgetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        manager = engine::GameObject::Create("ParticleCacheManager")->AddComponent<FairParticleCacheManager>();
        particle = engine::Template(
            nlohmann::json{{"name", "Sparkle"},
                           {"components",
                            {{{"$type", "Tolvan.ParticleUi"}, {"lifeTime", 1.0}, {"iconImage", {{"$path", ""}}}},
                             {{"$type", "Engine.Image"}}}}});
        cache = manager->GetCache(particle);
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a null cache.
        ASSERT_NE(cache, nullptr);
    }
    // An effect's container that asked with `live` particles; counts what it got.
    engine::GameObject* Ask(int live, int& got) {
        engine::GameObject* effect = engine::GameObject::Create("Effect");
        // The callback keeps a reference to the caller's counter and runs in a later Step, so that
        // counter must live until then.
        cache->TrySpawn(effect->transform(), live, {}, [&got](ParticleUi&, engine::Vector3) { ++got; });
        return effect;
    }
    void Fill(int used) {
        filler = engine::GameObject::Create("Filler");
        for (int i = 0; i < used; ++i)
            cache->TrySpawn(filler->transform(), 0, {},
                            [this](ParticleUi& p, engine::Vector3) { handedOut.emplace_back(&p); });
        Step();
        // Holds only if the cap is at least `used`. A fatal assertion in a helper ends the helper
        // alone, so the calling test would still run on after a failure here.
        ASSERT_EQ(manager->UsedParticleCount(), used);
    }

    FairParticleCacheManager* manager = nullptr;
    FairParticleCache* cache = nullptr;
    engine::Template particle;
    engine::GameObject* filler = nullptr;
    std::vector<engine::Handle<ParticleUi>> handedOut;
};

// With 8 of 10 in use, two places are left for requests naming 0, 5 and 2 live particles. The 5 is
// asked before the 2, so serving in order of arrival would give the wrong winner.
TEST_F(UiParticleBudgetTest, OverTheCapTheEffectsWithFewestLiveParticlesAreServedFirst) {
    manager->maximumGlobalParticleCount = 10;
    Fill(8);
    int none = 0, five = 0, two = 0;
    Ask(0, none);
    Ask(5, five);
    Ask(2, two);
    Step();
    EXPECT_EQ(none, 1);
    EXPECT_EQ(two, 1);
    EXPECT_EQ(five, 0);
    EXPECT_EQ(manager->UsedParticleCount(), 10);
    EXPECT_EQ(manager->PendingRequests(), 0u) << "requests beyond the budget are dropped";
    Step();
    EXPECT_EQ(five, 0) << "and not carried over";
}

TEST_F(UiParticleBudgetTest, AtTheCapNothingIsCreatedAndTheFramesRequestsAreForgotten) {
    manager->maximumGlobalParticleCount = 3;
    Fill(3);
    int got = 0;
    Ask(0, got);
    Ask(0, got);
    Step();
    EXPECT_EQ(got, 0);
    EXPECT_EQ(manager->PendingRequests(), 0u);
}

TEST_F(UiParticleBudgetTest, UnderTheCapEveryRequestIsServedAndRecyclingFreesTheBudget) {
    manager->maximumGlobalParticleCount = 10;
    Fill(4);
    for (const auto& p : handedOut) cache->Recycle(*p.Get());
    EXPECT_EQ(manager->UsedParticleCount(), 0);
    int got = 0;
    Ask(3, got);
    Step();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(manager->UsedParticleCount(), 1);
}

TEST_F(UiParticleBudgetTest, ParticlesDestroyedWithTheirEffectLeaveTheCount) {
    manager->maximumGlobalParticleCount = 5;
    Fill(5);
    // Destroy only requests the removal; the Step after it carries it out, and the five particles
    // go with the container they were spawned under.
    engine::Object::Destroy(filler);
    Step();
    EXPECT_EQ(manager->UsedParticleCount(), 0);
    int got = 0;
    Ask(0, got);
    Step();
    EXPECT_EQ(got, 1) << "the destroyed particles no longer block the budget";
}

// Equal bounds send every particle the same way at its speed; the colour follows the
// gradient over the lifetime, starting hidden.
TEST_F(UiParticleBudgetTest, AnAdvancedParticleFliesItsDirectionAndTakesItsGradient) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Advanced");
    auto* image = object->AddComponent<engine::Image>();
    auto* particle = object->AddComponent<AdvancedParticleUi>();
    particle->iconImage = image;
    particle->lifeTime = 2.0f;
    // The direction below has length 3 and the speed is 4, yet the expected movement is 4 and not
    // 12: only the heading of the direction counts, not its length.
    particle->minSpeed = particle->maxSpeed = 4.0f;
    particle->minMovementDirection = particle->maxMovementDirection = {0.0f, 3.0f, 0.0f};
    particle->alphaCurve.keys = {{0.0f, engine::Color(1, 1, 1, 0)}, {1.0f, engine::Color(1, 0, 0, 1)}};
    for (int i = 0; i < 3; ++i) {
        particle->Setup();
        EXPECT_NEAR(particle->movementVector.x, 0.0f, 1e-5f);
        EXPECT_NEAR(particle->movementVector.y, 4.0f, 1e-5f);
        EXPECT_EQ(image->color().a, 0.0f);
    }
    Step(0.1);
    // UpdateInternal adds the frame's delta to the age, which makes it 1.0 of a lifetime of 2.0.
    // At 0.5 of the gradient green has gone from 1 to 0.5 and alpha from 0 to 0.5.
    particle->age = 1.0f - engine::Time::deltaTime();  // this step ends half-way through its life
    ASSERT_TRUE(particle->UpdateInternal());
    EXPECT_NEAR(image->color().g, 0.5f, 1e-4f) << "half-way down the gradient";
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
    particle->age = 2.0f;
    EXPECT_FALSE(particle->UpdateInternal()) << "its lifetime is over";

    // A gradient without keys has nothing to blend between and gives opaque white.
    const ParticleColorGradient none;
    EXPECT_EQ(none.Evaluate(0.3f), engine::Color::white);
    engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace tolvan
