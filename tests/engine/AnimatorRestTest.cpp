// An animator at rest (a quiet looping state) only moves its time; whatever wakes it finds it
// exactly where a full step would have, and the frame's step survives animators enabled,
// disabled or destroyed by the callbacks it runs.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/scene/TypeBuilder.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

// A pine tree's machine: Sway rests; a hit shakes it (exit time back to Sway); a bool walks
// it away without exit time.
const char* kTree = R"({
  "name": "Tree",
  "parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "Gone", "type": "Bool"}],
  "clips": [{"name": "Sway", "length": 3.0, "loop": true}, {"name": "Shake", "length": 0.4},
            {"name": "Stump", "length": 1.0, "loop": true}],
  "layers": [{"name": "Base Layer", "defaultState": "Sway",
    "states": [{"name": "Sway", "clip": "Sway"}, {"name": "Shake", "clip": "Shake"}, {"name": "Stump", "clip": "Stump"}],
    "transitions": [{"from": "Shake", "to": "Sway", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1},
                    {"from": "Sway", "to": "Stump", "conditions": [{"parameter": "Gone", "mode": "If"}]}],
    "anyStateTransitions": [{"to": "Shake", "canTransitionToSelf": true,
                             "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})";

// Does nothing but keep its state awake: the twin that never rests.
class KeepAwake : public StateMachineBehaviour {};

// Runs a callback of the test once, from a state behaviour or an animation event.
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
void RunHook() {
    if (Hook()) std::exchange(Hook(), nullptr)();
}
class HookBehaviour : public StateMachineBehaviour {
public:
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { RunHook(); }
};
class HookReceiver : public Component {
public:
    void Swing() { RunHook(); }
};
// Notes which animators stepped, in order.
class NameRecorder : public StateMachineBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override {
        Journal().push_back(animator.name());
    }
};

class AnimatorRestTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Animator::SetManualMode(false);
        TypeRegistry::Register<HookReceiver>("Test.HookReceiver").Base<Component>().Method("Swing", &HookReceiver::Swing);
        controller = AnimatorController::FromJson(nlohmann::json::parse(kTree));
    }
    void TearDown() override {
        Hook() = nullptr;
        EngineTest::TearDown();
    }
    Animator* Tree(const std::string& name, std::shared_ptr<RuntimeAnimatorController> with = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<HookReceiver>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(with ? with : controller);
        return animator;
    }
    // A looping clip with a "Swing" event halfway.
    static AnimationClipRef SwingClip(float length) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Swing";
        clip->length = length;
        clip->loop = true;
        clip->events.push_back(AnimationEvent{.time = length / 2.0f, .functionName = "Swing"});
        return clip;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(0.1 + 0.013 * (i % 7));  // uneven frames: sums must match
    }

    std::shared_ptr<AnimatorController> controller;
};

struct ResumeCase {
    const char* label;
    void (*wake)(Animator&);
    const char* stateAfter;
};

class AnimatorResumeTest : public AnimatorRestTest, public ::testing::WithParamInterface<ResumeCase> {};

// The resting tree against a twin that a behaviour keeps awake: same time, state and history.
TEST_P(AnimatorResumeTest, ARestingAnimatorResumesExactlyWhereAFullStepWouldBe) {
    const ResumeCase& c = GetParam();
    Animator* resting = Tree("Resting");
    Animator* awake = Tree("Awake");
    awake->AddBehaviour(0, "Sway", std::make_unique<KeepAwake>());
    awake->AddBehaviour(0, "Stump", std::make_unique<KeepAwake>());
    Frames(3);
    ASSERT_TRUE(resting->IsAtRest(0)) << "a quiet looping state rests";
    ASSERT_FALSE(awake->IsAtRest(0));
    Frames(57);
    for (Animator* a : {resting, awake}) c.wake(*a);
    Step();
    EXPECT_EQ(resting->GetCurrentAnimatorStateInfo(0).name, c.stateAfter) << c.label;
    Frames(23);
    const AnimatorStateInfo r = resting->GetCurrentAnimatorStateInfo(0);
    const AnimatorStateInfo a = awake->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(r.name, a.name) << c.label;
    EXPECT_EQ(r.normalizedTime, a.normalizedTime) << c.label;  // exact, not near
    EXPECT_EQ(resting->history(), awake->history()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorResumeTest,
    ::testing::Values(ResumeCase{"nothing wakes it", [](Animator&) {}, "Sway"},
                      // Set while resting: the next step takes the transition.
                      ResumeCase{"trigger", [](Animator& a) { a.SetTrigger("Hit"); }, "Shake"},
                      ResumeCase{"bool", [](Animator& a) { a.SetBool("Gone", true); }, "Stump"},
                      ResumeCase{"a write that changes nothing", [](Animator& a) { a.SetBool("Gone", false); }, "Sway"},
                      ResumeCase{"play", [](Animator& a) { a.Play("Stump"); }, "Stump"},
                      ResumeCase{"speed", [](Animator& a) { a.speed = 2.5f; }, "Sway"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(AnimatorRestTest, AfterAHitTheShakesExitTimeStillLeadsBackToRest) {
    Animator* tree = Tree("Tree");
    Frames(5);
    tree->SetTrigger("Hit");
    Step();
    ASSERT_EQ(tree->GetCurrentAnimatorStateInfo(0).name, "Shake");
    EXPECT_FALSE(tree->IsAtRest(0));
    for (int i = 0; i < 4; ++i) Step();  // 0.4 s: exit time 1.0 reached, 0.1 s of blend
    EXPECT_TRUE(tree->IsInTransition(0));
    Step();
    Step();
    EXPECT_EQ(tree->GetCurrentAnimatorStateInfo(0).name, "Sway");
    EXPECT_TRUE(tree->IsAtRest(0));
    EXPECT_FALSE(tree->IsTriggerSet("Hit"));
}

TEST_F(AnimatorRestTest, AClipGivenEventsWhileRestingFiresThem) {
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);
    Animator* tree = Tree("Tree", overrides);
    int swings = 0;
    Frames(3);
    ASSERT_TRUE(tree->IsAtRest(0));
    overrides->Set("Sway", SwingClip(0.5f));
    for (int i = 0; i < 10; ++i) {  // 1 s of a 0.5 s loop
        Hook() = [&] { ++swings; };
        Step();
    }
    EXPECT_EQ(swings, 2);
}

enum class Source { Behaviour, Event };

class AnimatorStepChangesTest : public AnimatorRestTest, public ::testing::WithParamInterface<Source> {
protected:
    Animator* Recorded(const std::string& name) {
        Animator* animator = Tree(name);
        animator->AddBehaviour(0, "Sway", std::make_unique<NameRecorder>());
        return animator;
    }
};

// The first animator's callback changes the list the frame's step is going through.
TEST_P(AnimatorStepChangesTest, EnableDisableAndDestroyDuringTheStepAreSafe) {
    Animator* source = nullptr;
    if (GetParam() == Source::Behaviour) {
        source = Tree("X");
        source->AddBehaviour(0, "Sway", std::make_unique<HookBehaviour>());
    } else {
        auto overrides = std::make_shared<AnimatorOverrideController>(controller);
        overrides->Set("Sway", SwingClip(0.1f));  // its event each frame
        source = Tree("X", overrides);
    }
    Animator* b = Recorded("B");
    Animator* c = Recorded("C");
    Recorded("D");
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("B", "C", "D"));
    Hook() = [&] {
        b->SetEnabled(false);
        b->SetEnabled(true);  // listed again, at the end
        GameObject::DestroyImmediate(c->gameObject());
        Recorded("E");
        GameObject::DestroyImmediate(source->gameObject());
    };
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("D")) << "those enabled during the step wait for the next frame";
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("D", "B", "E"));
}

INSTANTIATE_TEST_SUITE_P(Sources, AnimatorStepChangesTest, ::testing::Values(Source::Behaviour, Source::Event),
                         [](const auto& info) { return info.param == Source::Behaviour ? "Behaviour" : "Event"; });

// Most leave in a shuffled order (the list closes up behind them); the rest keep their order.
TEST_F(AnimatorRestTest, ATeardownOfManyKeepsTheOrderOfTheRest) {
    constexpr int kTrees = 300;
    std::vector<Animator*> trees;
    for (int i = 0; i < kTrees; ++i) {
        trees.push_back(Tree("T" + std::to_string(i)));
        trees.back()->AddBehaviour(0, "Sway", std::make_unique<NameRecorder>());
    }
    std::vector<bool> kept(kTrees, false);
    for (int i = 0; i < kTrees; ++i) {
        const int tree = (i * 7) % kTrees;  // 7 and 300 share no factor: each tree once
        if (i % 5 == 3) kept[static_cast<std::size_t>(tree)] = true;
        else GameObject::DestroyImmediate(trees[static_cast<std::size_t>(tree)]->gameObject());
    }
    std::vector<std::string> expected;
    for (int i = 0; i < kTrees; ++i)
        if (kept[static_cast<std::size_t>(i)]) expected.push_back("T" + std::to_string(i));
    Step();
    EXPECT_EQ(TakeJournal(), expected) << "stepped in the order they were enabled";
}

}  // namespace
}  // namespace tolvan::engine::testing
