// Game code that tears down what the engine is in the middle of using: a routine destroying
// its own host, a tween cancelling itself from its apply step, an object created under a
// parent that is being destroyed, an animation event swapping the controller.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenManager.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace tolvan::engine::testing {
namespace {

class Host : public Component {};

// StartCoroutine runs this body up to its first co_await before it returns, so the host is
// destroyed inside the very call that starts the routine. The caller's bool is held by reference
// and has to outlive every frame in which the routine could still resume.
Routine DestroyHostThenWait(GameObject* object, bool& resumed) {
    Object::DestroyImmediate(object);
    co_await NextFrame{};
    resumed = true;
}

class EngineReviewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TweenManager::Reset();
    }
    void TearDown() override {
        // Tweens live in static state that the fixture's player does not own. Callbacks may hold
        // references to locals of the test body, which has returned by now, so the tweens are
        // dropped before the base fixture shuts the player down.
        TweenManager::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(EngineReviewTest, RoutineThatDestroysItsHostAtOnceEndsWithoutTouchingIt) {
    GameObject* object = GameObject::Create("Host");
    Host* host = object->AddComponent<Host>();
    Handle<Host> handle(host);
    bool resumed = false;
    host->StartCoroutine(DestroyHostThenWait(object, resumed));
    // Checked before any Step, which shows that the destruction happened during StartCoroutine.
    // From here on the raw pointers object and host dangle; only the handle may be asked.
    EXPECT_TRUE(handle.IsDestroyed());
    Step();
    Step();
    EXPECT_FALSE(resumed);
}

Routine Idle() {
    // The co_await hands control back on each pass; without it the endless loop would never return
    // to the frame. The routine has no end of its own.
    for (;;) co_await NextFrame{};
}

// The predicate starts routines (the scheduler grows) and then reads its own captures.
Routine WaitOnBusyPredicate(Host* host, bool& done) {
    // Lives in the coroutine's frame, so the reference captured by the predicate stays valid while
    // the routine is suspended.
    int polls = 0;
    co_await WaitUntil{[host, &polls] {
        for (int i = 0; i < 64; ++i) host->StartCoroutine(Idle());
        // The first poll gives 1 >= 2, false, and the second 2 >= 2, true. By then 128 idle
        // routines have been started from inside the predicate, and polls is read through the
        // capture after each batch of 64.
        return ++polls >= 2;
    }};
    done = true;
}

TEST_F(EngineReviewTest, WaitUntilPredicateMayStartRoutines) {
    GameObject* object = GameObject::Create("Host");
    Host* host = object->AddComponent<Host>();
    bool done = false;
    host->StartCoroutine(WaitOnBusyPredicate(host, done));
    Step();
    Step();
    Step();
    EXPECT_TRUE(done);
}

Routine WaitOnPredicateDestroyingTheHost(GameObject* object, bool& resumed) {
    // The predicate reports success after its host is gone. Destruction has to win over the met
    // condition, so the line after the wait must not run.
    co_await WaitUntil{[object] {
        Object::DestroyImmediate(object);
        return true;
    }};
    resumed = true;
}

TEST_F(EngineReviewTest, WaitUntilPredicateDestroyingItsHostEndsTheRoutine) {
    GameObject* object = GameObject::Create("Host");
    Host* host = object->AddComponent<Host>();
    bool resumed = false;
    host->StartCoroutine(WaitOnPredicateDestroyingTheHost(object, resumed));
    Step();
    Step();
    EXPECT_FALSE(resumed);
}

TEST_F(EngineReviewTest, TweenCancellingItselfFromItsApplyStepReadsNothingOfItAfterwards) {
    GameObject* owner = GameObject::Create("Owner");
    int id = 0;
    int updates = 0;
    // The callback captures id by reference because the number is known only when the whole chain
    // has returned. By the time Step applies the tween, id holds the real value instead of the
    // initial 0.
    id = TweenManager::Custom(owner, 1.0f, [&](float) {
             TweenManager::Cancel(id);
         }).SetOnUpdate([&](float) {
               ++updates;
           }).id();
    Step();
    EXPECT_FALSE(TweenManager::IsTweening(id));
    // The update callback would follow the apply callback in the same step, so a count of 0 shows
    // that the cancellation took effect between the two.
    EXPECT_EQ(updates, 0);
}

// Creates a child under its own object while that object is being destroyed.
class SpawnsChildWhenDestroyed : public Component {
public:
    // Points at a handle owned by the test and must be set before the object is destroyed, because
    // OnDestroy writes through it unconditionally.
    Handle<GameObject>* spawned = nullptr;
    void OnDestroy() override { *spawned = GameObject::Create("Late", transform()); }
};

TEST_F(EngineReviewTest, ObjectCreatedUnderAParentBeingDestroyedGoesWithIt) {
    GameObject* parent = GameObject::Create("Parent");
    Handle<GameObject> late;
    parent->AddComponent<SpawnsChildWhenDestroyed>()->spawned = &late;
    Object::DestroyImmediate(parent);
    // Rules out a handle that was never filled, so the next check is about the object OnDestroy
    // really created.
    ASSERT_FALSE(late.IsReallyNull());
    EXPECT_TRUE(late.IsDestroyed());
}

// Swaps its animator's controller from an animation event.
class ControllerSwapper : public Component {
public:
    // Static because Swap is called by name and takes no arguments; the test puts the next
    // controller here beforehand.
    static std::shared_ptr<RuntimeAnimatorController>& Replacement() {
        static std::shared_ptr<RuntimeAnimatorController> replacement;
        return replacement;
    }
    void Swap() {
        Journal().push_back("Swap");
        GetComponent<Animator>()->SetRuntimeAnimatorController(Replacement());
    }
};

TEST_F(EngineReviewTest, AnimationEventSwappingTheControllerEndsTheStepSafely) {
    // The clip's event carries only the text "Swap"; this registration ties that name to the
    // member function.
    TypeRegistry::Register<ControllerSwapper>("Test.ControllerSwapper")
        .Base<Component>()
        .Method("Swap", &ControllerSwapper::Swap);
    Animator::SetManualMode(false);
    // Both replacements are smaller than the controller they replace. That one has two layers and
    // starts in state index 2 of the first, while these have no layer, or one layer with one
    // state. An index kept from before the swap, such as layer 1 or state 2, would lie outside the
    // new controller.
    const struct {
        const char* label;
        const char* replacement;
    } cases[] = {
        {"no layers", R"({"name": "Bare", "layers": []})"},
        {"one state", R"({"name": "Small", "layers": [{"name": "Base Layer", "states": [{"name": "Only"}]}]})"},
    };
    for (const auto& c : cases) {
        GameObject* object = GameObject::Create("Animated");
        object->AddComponent<ControllerSwapper>();
        Animator* animator = object->AddComponent<Animator>();
        ControllerSwapper::Replacement() = AnimatorController::FromJson(nlohmann::json::parse(c.replacement));
        // The event sits at 0.05 s of a 1 s clip, so a single step of 0.1 s is enough to pass it.
        // Both layers play the clip, so the second still has work pending when the first one's
        // event swaps the controller. "Go" is never set, which keeps the transition out of play.
        animator->SetRuntimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(R"({
          "name": "Swapping",
          "parameters": [{"name": "Go", "type": "Trigger"}],
          "clips": [{"name": "Clip", "length": 1.0, "loop": true, "events": [{"time": 0.05, "function": "Swap"}]}],
          "layers": [
            {"name": "Base Layer", "defaultState": "A",
             "states": [{"name": "Other"}, {"name": "Third"}, {"name": "A", "clip": "Clip"}],
             "transitions": [{"from": "A", "to": "Other", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "Second", "states": [{"name": "B", "clip": "Clip"}]}]
        })")));
        TakeJournal();
        Step();
        Step();
        EXPECT_EQ(animator->runtimeAnimatorController(), ControllerSwapper::Replacement()) << c.label;
        Object::DestroyImmediate(object);
    }
    // The static holder would otherwise keep the last controller alive beyond this test.
    ControllerSwapper::Replacement().reset();
}

TEST_F(EngineReviewTest, ExitTimeCheckEndsAtNormalizedTimesBeyondFloatSteps) {
    Animator::SetManualMode(false);
    GameObject* object = GameObject::Create("Animated");
    Animator* animator = object->AddComponent<Animator>();
    // "Leave" is never set, so the transition cannot be taken, yet its exit time of 0.5 still has
    // to be evaluated against the playing state.
    animator->SetRuntimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "name": "Long",
      "parameters": [{"name": "Leave", "type": "Bool"}],
      "clips": [{"name": "Clip", "length": 1.0, "loop": true}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Clip"}, {"name": "Out"}],
        "transitions": [{"from": "Idle", "to": "Out", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"parameter": "Leave", "mode": "If"}]}]}]
    })")));
    Step();
    // Past 2^24 adding one to a float changes nothing.
    animator->Play("Idle", 0, 16777216.0f);
    // At 16777216 neither + 0.1 nor + 1 yields a new float, and 16777216.5 cannot be represented.
    // A search for the next exit point that advances by whole loops in float would never finish,
    // so returning from this call is itself part of what is checked.
    Step();
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

}  // namespace
}  // namespace tolvan::engine::testing
