// Decorations switched on and off by the farmer: where the farmer stands, what a second use
// does, how the clip player's animation and the particles end, and the tap bounce.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "buildings/decorations/InteractionToggleBehaviour.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "buildings/SceneCleanup.h"
#include "support/LogCapture.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

// Assembles a switchable lamp from just the parts a test asks for, works it through Interact,
// Play, Stop and OnTap, and reads the outcome from the animator flag, the clip states, the
// particle system or the scale. Lamp does all the wiring while the object is inactive, then
// activates it and runs one frame of no time, so every test starts from a decoration that has
// already woken. After that, time passes only when a test calls Step, which is what lets the
// delays and durations be checked on both sides of their limit.
engine::AnimationClipRef Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class InteractionToggleBehaviourTest : public engine::testing::EngineTest {
protected:
    // The engine fixture comes up first because the type registration, the UI manager and the
    // first frame all build on it. TearDown goes the other way round.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        testing::InstallUiManager();
        Step();
    }
    // Root objects go while the engine is still running. The UI handle is then cleared, so the
    // next test does not inherit one from this scene.
    void TearDown() override {
        testing::DestroyRootObjects();
        Game::UI() = {};
        EngineTest::TearDown();
    }

    // Everything is off by default: Lamp({}) gives an object with the toggle alone, which is
    // enough for the position, bounce and facing tests.
    struct Parts {
        bool stateMachine = false;
        bool clipPlayer = false;
        bool particles = false;
    };

    // A lamp with the parts asked for, configured before it wakes as a template would be.
    InteractionToggleBehaviour* Lamp(Parts parts, const std::function<void(InteractionToggleBehaviour&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::Create("Lamp");
        // Kept inactive while it is put together, so that waking finds all the parts, their
        // handles and the test's settings in place.
        object->SetActive(false);
        // The uneven scale lets a test tell the remembered scale from a plain (1, 1, 1), and lets
        // the bounce show y moving against x and z.
        object->transform()->SetLocalScale({1.0f, 2.0f, 1.0f});
        auto* toggle = object->AddComponent<InteractionToggleBehaviour>();
        if (parts.stateMachine) {
            auto* machine = object->AddComponent<engine::Animator>();
            // One Bool parameter and a single state without transitions: the tests read the
            // IsPlaying parameter, not the state the machine is in.
            machine->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(nlohmann::json::parse(
                R"({"name": "Lamp", "parameters": [{"name": "IsPlaying", "type": "Bool"}],
                    "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [{"name": "Off"}]}]})")));
            toggle->StateMachine = engine::Handle<engine::Animator>(machine);
        }
        if (parts.clipPlayer) {
            auto* player = object->AddComponent<engine::Animation>();
            player->clip = Clip("Swing", 2.0f);
            player->AddClip(player->clip, "Swing");
            // A second clip, shorter than the default one, so that the loops over states() show
            // that a change reaches every clip and not just the default.
            player->AddClip(Clip("Glow", 1.0f), "Glow");
            // 0.7 is neither the frozen speed 0 nor the playing speed 1, so either value found
            // later must have been written by the toggle.
            for (const auto& state : player->states()) state->speed = 0.7f;
            toggle->ClipPlayer = engine::Handle<engine::Animation>(player);
        }
        if (parts.particles) {
            engine::GameObject* sparks = engine::GameObject::Create("Sparks", object->transform());
            auto* particles = sparks->AddComponent<engine::ParticleSystem>();
            // Started by hand, so that a system found stopped after waking was really stopped and
            // had not merely never begun.
            particles->Play(true);
            toggle->Particles = engine::Handle<engine::ParticleSystem>(particles);
        }
        // Runs last before activation, so a test's settings override what was wired above and are
        // already there when the toggle wakes.
        if (configure) configure(*toggle);
        object->SetActive(true);
        // Its first frame, as a placed decoration has before anyone uses it.
        Step(0.0);
        return toggle;
    }
    // Dereferences the handle without a check, so it is only for lamps built with clipPlayer set.
    static engine::Animation& Player(InteractionToggleBehaviour& toggle) { return *toggle.ClipPlayer.Get(); }
};

TEST_F(InteractionToggleBehaviourTest, WakingStopsParticlesAndFreezesEveryClip) {
    InteractionToggleBehaviour* lamp = Lamp({.clipPlayer = true, .particles = true});
    EXPECT_FALSE(lamp->Particles.Get()->isPlaying());
    for (const auto& state : Player(*lamp).states()) {
        EXPECT_EQ(state->speed, 0.0f) << state->name;
        EXPECT_EQ(state->wrapMode, engine::WrapMode::Once) << state->name;
    }
    EXPECT_FALSE(lamp->IsPlaying());
    EXPECT_EQ(lamp->DefaultScale(), engine::Vector3(1.0f, 2.0f, 1.0f));
}

// The expected distance from the centre is radius + offset + 0.15, along the line from the object
// to the farmer. For the second case that is 0.5 + 0.35 + 0.15 = 1.0 on +z, although the farmer
// started nearer, at 0.5. A farmer exactly on the centre gives no direction, and +z is used
// instead.
TEST_F(InteractionToggleBehaviourTest, TheFarmerStandsOutsideTheObjectOnItsSide) {
    struct Case {
        const char* label;
        engine::Vector3 farmer;
        float radius;
        float offset;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"far east", {10, 0, 0}, 1.0f, 0.0f, {1.15f, 0, 0}},
        {"close north with offset", {0, 0, 0.5f}, 0.5f, 0.35f, {0, 0, 1.0f}},
        {"on the centre: from the front", {0, 0, 0}, 1.0f, 0.0f, {0, 0, 1.15f}},
    };
    InteractionToggleBehaviour* lamp = Lamp({});
    engine::GameObject* farmerObject = engine::GameObject::Create("Farmer");
    auto* farmer = farmerObject->AddComponent<FarmerView>();
    for (const Case& c : cases) {
        lamp->InteractionDistanceOffset = c.offset;
        farmerObject->transform()->SetPosition(c.farmer);
        const engine::Vector3 at = lamp->GetInteractionPosition(farmer, c.radius);
        EXPECT_NEAR(engine::Vector3::Distance(at, c.expected), 0.0f, 1e-5f) << c.label;
    }
}

// Both uses return true, including the one that switches the lamp off, and neither needs a farmer.
// The animator flag and the particles must agree with IsPlaying after each use.
TEST_F(InteractionToggleBehaviourTest, ASecondUseRestartsOrStops) {
    struct Case {
        const char* label;
        SecondClickAction onSecondClick;
        bool playingAfterSecondUse;
    };
    for (const Case& c : {Case{"restart", SecondClickAction::Restart, true}, Case{"stop", SecondClickAction::Stop, false}}) {
        SCOPED_TRACE(c.label);
        InteractionToggleBehaviour* lamp = Lamp({.stateMachine = true, .particles = true},
                                                [&](InteractionToggleBehaviour& t) {
                                                    t.OnSecondClick = c.onSecondClick;
                                                    // Looping keeps the first run from ending by itself,
                                                    // so the state after the second use comes from
                                                    // OnSecondClick.
                                                    t.LoopSetting = LoopState::PlayLooped;
                                                });
        EXPECT_TRUE(lamp->Interact(nullptr));
        Step();
        EXPECT_TRUE(lamp->IsPlaying());
        EXPECT_TRUE(lamp->StateMachine.Get()->GetBool("IsPlaying"));
        EXPECT_TRUE(lamp->Particles.Get()->isPlaying());
        EXPECT_TRUE(lamp->Interact(nullptr));
        Step();
        EXPECT_EQ(lamp->IsPlaying(), c.playingAfterSecondUse);
        EXPECT_EQ(lamp->StateMachine.Get()->GetBool("IsPlaying"), c.playingAfterSecondUse);
        EXPECT_EQ(lamp->Particles.Get()->isPlaying(), c.playingAfterSecondUse);
        // Removed at once rather than at the end of the frame, so the next case does not share the
        // scene with this lamp.
        engine::Object::DestroyImmediate(lamp->gameObject());
    }
}

TEST_F(InteractionToggleBehaviourTest, TheSwitchWaitsForTheStartDelay) {
    InteractionToggleBehaviour* lamp = Lamp({.stateMachine = true}, [](InteractionToggleBehaviour& t) {
        t.InteractionStartDelay = 1.0f;
    });
    lamp->Interact(nullptr);
    // Half a second is short of the one-second delay. The next step brings the total to 1.1 and
    // past it.
    Step(0.5);
    EXPECT_FALSE(lamp->IsPlaying());
    Step(0.6);
    EXPECT_TRUE(lamp->IsPlaying());
}

// Looping wins over the play mode: the first case asks for a pause but still runs at speed 1 after
// two seconds. A timed pause also uses the Loop wrap, and shows as speed 0. Playing to the end
// leaves the speed at 1 even though the one-second Glow clip is long over, so speed alone does not
// tell that a clip has finished.
TEST_F(InteractionToggleBehaviourTest, TheClipPlayersAnimationEndsByItsPlayMode) {
    struct Case {
        const char* label;
        LoopState loop;
        AnimationPlayMode mode;
        engine::WrapMode wrap;
        float speedAfterTwoSeconds;
    };
    const Case cases[] = {
        {"looped", LoopState::PlayLooped, AnimationPlayMode::PauseAfterTime, engine::WrapMode::Loop, 1.0f},
        {"to the end", LoopState::PlayOnce, AnimationPlayMode::PlayToEnd, engine::WrapMode::Once, 1.0f},
        {"paused after a second", LoopState::PlayOnce, AnimationPlayMode::PauseAfterTime, engine::WrapMode::Loop, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InteractionToggleBehaviour* lamp = Lamp({.clipPlayer = true}, [&](InteractionToggleBehaviour& t) {
            t.LoopSetting = c.loop;
            t.AnimationClipPlayMode = c.mode;
        });
        // Play takes effect within the call, so wrap mode, speed and IsPlaying are checked before
        // any frame has passed.
        lamp->Play();
        EXPECT_TRUE(Player(*lamp).isPlaying());
        for (const auto& state : Player(*lamp).states()) {
            EXPECT_EQ(state->wrapMode, c.wrap) << state->name;
            EXPECT_EQ(state->speed, 1.0f) << state->name;
        }
        EXPECT_TRUE(lamp->IsPlaying());
        for (int i = 0; i < 4; ++i) Step(0.5);
        for (const auto& state : Player(*lamp).states()) EXPECT_EQ(state->speed, c.speedAfterTwoSeconds) << state->name;
        // Switched off: frozen, and rewound where the clip plays to its end.
        lamp->Stop();
        EXPECT_FALSE(lamp->IsPlaying());
        for (const auto& state : Player(*lamp).states()) {
            EXPECT_EQ(state->speed, 0.0f);
            // A rewind to time 0 is required for PlayToEnd alone; for the other modes the test
            // leaves the clip time open.
            if (c.mode == AnimationPlayMode::PlayToEnd) {
                EXPECT_EQ(state->time, 0.0f);
            }
        }
        engine::Object::DestroyImmediate(lamp->gameObject());
    }
}

TEST_F(InteractionToggleBehaviourTest, WaitingForASoundThatDidNotStartWarnsAndKeepsLooping) {
    // Has to exist before Play, which logs the warning during the call.
    testing::LogCapture log;
    InteractionToggleBehaviour* lamp = Lamp({.clipPlayer = true}, [](InteractionToggleBehaviour& t) {
        t.AnimationClipPlayMode = AnimationPlayMode::StopAfterAudioClipEnds;
    });
    // The lamp has no sound to wait for, so the mode has no end to stop at. The clips fall back to
    // looping and are still at full speed two seconds later.
    lamp->Play();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "AudioPlayer not playing! Lamp"));
    for (int i = 0; i < 4; ++i) Step(0.5);
    for (const auto& state : Player(*lamp).states()) {
        EXPECT_EQ(state->wrapMode, engine::WrapMode::Loop);
        EXPECT_EQ(state->speed, 1.0f);
    }
}

TEST_F(InteractionToggleBehaviourTest, OnceOnlyParticlesStopAfterTheirTime) {
    // LoopSetting stays at its default here. With a duration of 1 the particles are still on at
    // 0.6 seconds and off at 1.2.
    InteractionToggleBehaviour* lamp = Lamp({.particles = true}, [](InteractionToggleBehaviour& t) {
        t.ParticlesDurationInSecs = 1.0f;
    });
    lamp->Play();
    engine::ParticleSystem* particles = lamp->Particles.Get();
    EXPECT_TRUE(particles->isPlaying());
    Step(0.6);
    EXPECT_TRUE(particles->isPlaying());
    Step(0.6);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(InteractionToggleBehaviourTest, ATapBouncesTheObjectAndATapDuringTheBounceStartsItAgain) {
    InteractionToggleBehaviour* lamp = Lamp({}, [](InteractionToggleBehaviour& t) { t.ClickBouncingStrength = 2.0f; });
    engine::Transform* lampTransform = lamp->transform();
    lamp->OnTap();
    // At the start nothing has moved yet.
    EXPECT_NEAR(lampTransform->localScale().x, 1.0f, 1e-6f);
    // A whole bounce takes 0.25 seconds. At its middle x and z have grown by 0.3 to 1.3, while y
    // has dropped by 0.3 from 2 to 1.7.
    Step(0.125);
    // Half way: e = 0.5, k = 1, s = 0.3.
    EXPECT_NEAR(lampTransform->localScale().x, 1.3f, 1e-4f);
    EXPECT_NEAR(lampTransform->localScale().y, 1.7f, 1e-4f);
    EXPECT_NEAR(lampTransform->localScale().z, 1.3f, 1e-4f);
    lamp->OnTap();
    EXPECT_NEAR(lampTransform->localScale().x, 1.0f, 1e-6f);
    // Proves the restart: counted from the first tap this would be 0.325 seconds and the bounce
    // over, but counted from the second it is 0.2 and still under way. The next step reaches 0.3,
    // where the scale must equal the default exactly, with no rounding left behind.
    Step(0.2);
    EXPECT_GT(lampTransform->localScale().x, 1.0f);
    Step(0.1);
    EXPECT_EQ(lampTransform->localScale(), engine::Vector3(1.0f, 2.0f, 1.0f));
}

TEST_F(InteractionToggleBehaviourTest, AUseWithAFarmerClipTurnsTheFarmerToTheObject) {
    InteractionToggleBehaviour* lamp = Lamp({}, [](InteractionToggleBehaviour& t) { t.InteractionClip = Clip("Pull", 1.0f); });
    engine::GameObject* farmerObject = engine::GameObject::Create("Farmer");
    // West of the lamp, which stands at the origin, so that facing it means a forward vector of
    // (1, 0, 0).
    farmerObject->transform()->SetPosition({-3, 0, 0});
    auto* farmer = farmerObject->AddComponent<FarmerView>();
    lamp->Interact(farmer);
    Step(0.3);
    Step(0.0);
    // Looking along +x, towards the lamp.
    const engine::Vector3 facing = farmerObject->transform()->forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
    EXPECT_NEAR(facing.z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tolvan
