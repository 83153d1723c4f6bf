// The animator's state machine: transitions on parameters and exit time, state behaviours,
// animation events on clip time, and the manual mode tests use.

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tolvan::testing::LogCapture;

// Receives animation events by name.
class EventReceiver : public Component {
public:
    // Handlers journal their bare method name, with no dot in it. AnimatorTransitionTest relies on
    // that to tell clip events from StateRecorder entries such as "idle.Enter(Idle)", so a new
    // handler must not write a dot.
    void OnEndTransitionFinished() { Journal().push_back("OnEndTransitionFinished"); }
    void SpawnFootStep() { Journal().push_back("SpawnFootStep"); }
    void ShowEquippedNpcItem(int item) { Journal().push_back("ShowEquippedNpcItem(" + std::to_string(item) + ")"); }
};

// Records enter and exit of the state it sits on.
class StateRecorder : public StateMachineBehaviour {
public:
    std::string label;
    // Not registered as a field in SetUp, so controller data cannot set it; it starts at 0 for
    // each recorder and only OnStateUpdate changes it.
    int updates = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        Journal().push_back(label + ".Enter(" + info.name + ")");
    }
    // Counted, not journalled: an entry per step would break the tests that compare the journal
    // with an exact list.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        Journal().push_back(label + ".Exit(" + info.name + ")");
    }
};

// Idle (loop, 1 s) → Outro (1 s, event at its end) on the trigger "TransitionIn"; Idle → Walk
// on bool / int / float conditions; Walk → Idle on exit time 0.5.
const char* kController = R"({
  "name": "Intro",
  "parameters": [{"name": "TransitionIn", "type": "Trigger"}, {"name": "Walking", "type": "Bool"},
                 {"name": "Steps", "type": "Int"}, {"name": "Speed", "type": "Float", "default": 1.0}],
  "clips": [{"name": "IdleClip", "length": 1.0, "loop": true},
            {"name": "OutroClip", "length": 1.0, "events": [{"time": 1.0, "function": "OnEndTransitionFinished"}]},
            {"name": "WalkClip", "length": 2.0, "events": [{"time": 0.0, "function": "SpawnFootStep"},
                                                            {"time": 1.0, "function": "ShowEquippedNpcItem", "int": 7}]},
            {"name": "LoopClip", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "SpawnFootStep"}]}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "IdleClip", "behaviours": [{"$type": "Test.StateRecorder", "label": "idle"}]},
               {"name": "Outro", "clip": "OutroClip", "behaviours": [{"$type": "Test.StateRecorder", "label": "outro"}]},
               {"name": "Walk", "clip": "WalkClip", "behaviours": [{"$type": "Test.StateRecorder", "label": "walk"}]},
               {"name": "Loop", "clip": "LoopClip"},
               {"name": "Empty"}],
    "anyStateTransitions": [{"to": "Outro", "conditions": [{"parameter": "TransitionIn", "mode": "If"}]}],
    "transitions": [
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walking", "mode": "If"}]},
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Steps", "mode": "Greater", "threshold": 3}]},
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}]},
      {"from": "Walk", "to": "Idle", "hasExitTime": true, "exitTime": 0.5, "duration": 0.2}]}]
})";

// Gives every test one object with a receiver and an animator already running kController. Nothing
// has stepped yet when a test body starts, so tests that need Idle entered and its journal entry
// out of the way call Step() and TakeJournal() first.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Manual mode is a static switch shared by all animators, so it is cleared here and again
        // in TearDown; left on, it would hold states and events in whichever test runs next.
        Animator::SetManualMode(false);
        TypeRegistry::Register<EventReceiver>("Test.EventReceiver")
            .Base<Component>()
            .Method("OnEndTransitionFinished", &EventReceiver::OnEndTransitionFinished)
            .Method("SpawnFootStep", &EventReceiver::SpawnFootStep)
            .Method("ShowEquippedNpcItem", &EventReceiver::ShowEquippedNpcItem);
        // Both types are registered before kController is loaded, because its states name
        // "Test.StateRecorder" as their behaviour type and its clip events name EventReceiver's
        // methods.
        TypeRegistry::Register<StateRecorder>("Test.StateRecorder")
            .Base<StateMachineBehaviour>()
            .Field("label", &StateRecorder::label);
        object = GameObject::Create("Screen");
        object->AddComponent<EventReceiver>();
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(kController)));
    }
    void TearDown() override {
        Animator::SetManualMode(false);
        EngineTest::TearDown();
    }
    // Name of the current state of layer 0. While a transition with a duration is running, the
    // state being entered is reported by GetNextAnimatorStateInfo instead.
    std::string Current() { return animator->GetCurrentAnimatorStateInfo(0).name; }

    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

// One parameter write and its expected outcome. The setter is a plain function pointer, so the
// lambdas in the case list cannot capture anything.
struct TransitionCase {
    const char* label;
    void (*set)(Animator&);
    const char* destination;
    // Expected entries after clip events are filtered out; an empty list means that no transition
    // may start.
    std::vector<std::string> journal;
};

class AnimatorTransitionTest : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitionTest, ParameterStartsTransitionAndTheSourceStateExits) {
    const TransitionCase& c = GetParam();
    // Enters Idle and empties the journal, so that what is compared later comes from the parameter
    // write alone. It also shows that the defaults start nothing: Speed begins at 1.0, which is
    // not below 0.5.
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("idle.Enter(Idle)"));
    c.set(*animator);
    Step();
    EXPECT_EQ(Current(), c.destination) << c.label;
    // Keeps only entries with a dot: "walk.Enter(Walk)" stays, "SpawnFootStep" goes. The
    // comparison then covers state changes and their order, not event timing.
    auto journal = TakeJournal();
    // Events of the destination's first step come with the next step.
    journal.erase(std::remove_if(journal.begin(), journal.end(),
                                 [](const std::string& s) { return s.find('.') == std::string::npos; }),
                  journal.end());
    EXPECT_EQ(journal, c.journal) << c.label;
}

// On a transition the destination enters before the source exits, hence "outro.Enter" ahead of
// "idle.Exit". Greater is strict: with threshold 3, a value of 4 leaves Idle and 3 does not. Tests
// are named by index because the labels contain spaces, which GoogleTest does not allow in test
// names; the label appears in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorTransitionTest,
    ::testing::Values(TransitionCase{"trigger",
                                     [](Animator& a) { a.SetTrigger("TransitionIn"); },
                                     "Outro",
                                     {"outro.Enter(Outro)", "idle.Exit(Idle)"}},
                      TransitionCase{"trigger by hash",
                                     [](Animator& a) { a.SetTrigger(Animator::StringToHash("TransitionIn")); },
                                     "Outro",
                                     {"outro.Enter(Outro)", "idle.Exit(Idle)"}},
                      TransitionCase{"bool",
                                     [](Animator& a) { a.SetBool("Walking", true); },
                                     "Walk",
                                     {"walk.Enter(Walk)", "idle.Exit(Idle)"}},
                      TransitionCase{"int above threshold",
                                     [](Animator& a) { a.SetInteger("Steps", 4); },
                                     "Walk",
                                     {"walk.Enter(Walk)", "idle.Exit(Idle)"}},
                      TransitionCase{"int at threshold", [](Animator& a) { a.SetInteger("Steps", 3); }, "Idle", {}},
                      TransitionCase{"float below threshold",
                                     [](Animator& a) { a.SetFloat("Speed", 0.25f); },
                                     "Walk",
                                     {"walk.Enter(Walk)", "idle.Exit(Idle)"}},
                      TransitionCase{"unknown parameter", [](Animator& a) { a.SetTrigger("Nope"); }, "Idle", {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    Step();
    // Moves to Walk first, a state with no trigger transition of its own, so that only the
    // any-state transition can take the trigger below.
    animator->SetBool("Walking", true);
    Step();
    ASSERT_EQ(Current(), "Walk");
    animator->SetTrigger("TransitionIn");
    EXPECT_TRUE(animator->IsTriggerSet("TransitionIn"));
    Step();  // any-state transition takes it
    EXPECT_EQ(Current(), "Outro");
    EXPECT_FALSE(animator->IsTriggerSet("TransitionIn"));
    animator->SetTrigger("TransitionIn");
    // The reset comes before the next step, so no transition gets to see this second trigger.
    animator->ResetTrigger("TransitionIn");
    Step();
    EXPECT_FALSE(animator->IsTriggerSet("TransitionIn"));
}

TEST_F(AnimatorTest, EventAtTheEndOfAClipCallsTheNamedMethodOnce) {
    Step();
    animator->SetTrigger("TransitionIn");
    Step();
    // Drops the enter and exit entries of the switch, leaving only clip events to collect below.
    TakeJournal();
    std::vector<std::string> events;
    for (int i = 0; i < 30; ++i) {  // 3 s at 0.1 s: well past the 1 s clip
        Step();
        for (const std::string& e : TakeJournal()) events.push_back(e);
    }
    EXPECT_THAT(events, ElementsAre("OnEndTransitionFinished"));
    // The step that switched to Outro added no time to it: 30 steps of 0.1 s over a 1 s clip give
    // exactly 3.0. A clip that does not loop keeps counting past 1, yet its event at 1.0 s is not
    // fired again.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
}

TEST_F(AnimatorTest, ExitTimeTransitionRunsForItsDurationThenTheSourceExits) {
    Step();
    animator->SetBool("Walking", true);
    Step();
    // Unlike a trigger, a bool is not consumed by the transition it starts. Left true, it would
    // meet the Idle → Walk condition again once Walk has gone back to Idle.
    animator->SetBool("Walking", false);
    TakeJournal();
    // Walk is 2 s: exit time 0.5 is reached after 1 s; events at 0 and 1 s fire on the way.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Idle");
    // In the step that reaches 1 s, the event at that time fires before Idle is entered. Walk has
    // not exited yet, since the source stays until the blend is over.
    EXPECT_THAT(TakeJournal(), ElementsAre("SpawnFootStep", "ShowEquippedNpcItem(7)", "idle.Enter(Idle)"));
    // The duration counts in seconds, not as a share of the clip: two steps of 0.1 s cover 0.2,
    // while 0.2 of the 2 s Walk clip would take four. After the first of them the blend is still
    // running.
    Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_THAT(TakeJournal(), ElementsAre("walk.Exit(Walk)"));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEachLoop) {
    animator->Play("Loop");
    int fired = 0;
    for (int i = 0; i < 20; ++i) {  // 2 s of a 0.5 s loop
        Step();
        // The journal also holds state entries from the switch to Loop; these add 0. The event
        // falls at 0.25, 0.75, 1.25 and 1.75 s, which makes four.
        for (const std::string& e : TakeJournal()) fired += e == "SpawnFootStep";
    }
    EXPECT_EQ(fired, 4);
}

TEST_F(AnimatorTest, ExtremeClipLengthsAndSpeedsStayBounded) {
    animator->SetRuntimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "clips": [{"name": "Tick", "length": 1e-9, "loop": true, "events": [{"time": 0.0, "function": "SpawnFootStep"}]}],
      "layers": [{"name": "Base Layer", "defaultState": "Tick", "states": [{"name": "Tick", "clip": "Tick"}]}]})")));
    // 0.1 s of a clip a billionth of a second long: the latest loops fire, not a hundred million.
    Step();
    Step();
    // Counts the events of both steps together, so the upper limit of 200 holds for the pair.
    const auto fired = TakeJournal().size();
    EXPECT_GT(fired, 0u);
    EXPECT_LE(fired, 200u);

    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // An infinite or NaN speed must leave the time exactly where it was. The equality check also
    // catches a NaN leaking into the time, because NaN compares unequal to everything.
    for (const float speed : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        animator->speed = speed;
        Step();
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
        EXPECT_THAT(TakeJournal(), IsEmpty());
    }
}

TEST_F(AnimatorTest, DisabledAnimatorFiresNothing) {
    Step();
    // Set while still enabled, so a transition is waiting throughout the test and would show in
    // the journal if anything advanced the animator.
    animator->SetTrigger("TransitionIn");
    animator->SetEnabled(false);
    TakeJournal();
    for (int i = 0; i < 20; ++i) Step();
    // Even a direct Update of a whole second does nothing while the component is disabled.
    animator->Update(1.0f);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // Now the other half: the component is enabled but its object is inactive. The object is
    // switched off first, so the animator is at no point both enabled and on an active object
    // while the trigger waits.
    object->SetActive(false);
    animator->SetEnabled(true);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(AnimatorTest, PlayAndUpdateZeroSwitchAtOnce) {
    // Play takes a start time as a fraction of the clip: 0.25 of the 2 s Walk clip is 0.5 s,
    // between its events at 0 and 1 s. The request waits for the next update, so the default state
    // is still current on the line after.
    animator->Play("Walk", 0, 0.25f);
    EXPECT_EQ(Current(), "Idle");
    // An update of zero seconds carries out the waiting Play without moving time on, which keeps
    // the 0.25 below exact.
    animator->Update(0.0f);
    EXPECT_EQ(Current(), "Walk");
    // IsName accepts the state's name with its layer in front.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Walk"));
    // Started past its event at 0 and before its exit time: nothing else happens.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // Play exits the old state before it enters the new one, the reverse of a transition's order.
    // Idle still gets its enter, although it is left in the same update.
    EXPECT_THAT(TakeJournal(), ElementsAre("idle.Enter(Idle)", "idle.Exit(Idle)", "walk.Enter(Walk)"));
    LogCapture log;
    animator->Play("Missing");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Missing"));
}

// With no clip there is no length to divide by, so the state reports length 0 and counts as
// finished, at normalized time 1, even after an update of zero seconds.
TEST_F(AnimatorTest, StateWithoutClipEndsAtItsFirstStep) {
    animator->Play("Empty");
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.0f);
}

TEST_F(AnimatorTest, ManualModeHoldsStatesUntilTheTestFinishesThem) {
    Animator::SetManualMode(true);
    Step();
    animator->SetBool("Walking", true);
    // Transitions on parameters still run in manual mode; only the passing of time is held back.
    Step();
    ASSERT_EQ(Current(), "Walk");
    animator->SetBool("Walking", false);
    TakeJournal();
    // 3 s of steps, well beyond the 1 s at which Walk's exit time would otherwise send it back to
    // Idle.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Current(), "Walk");
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // Finishing the state does at once what the steps held back: Walk's clip events fire in time
    // order, then Idle enters and Walk exits. There is no Step() and no 0.2 s blend, so the result
    // can be checked on the very next line.
    animator->FinishState(0);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_THAT(TakeJournal(),
                ElementsAre("SpawnFootStep", "ShowEquippedNpcItem(7)", "idle.Enter(Idle)", "walk.Exit(Walk)"));
    // Calls a method on the object's components by name, without a clip or a state. The result
    // tells whether one was found; a miss is also logged as an error.
    EXPECT_TRUE(Animator::FireAnimationEvent(object, "OnEndTransitionFinished"));
    EXPECT_THAT(TakeJournal(), ElementsAre("OnEndTransitionFinished"));
    LogCapture log;
    EXPECT_FALSE(Animator::FireAnimationEvent(object, "NoSuchMethod"));
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchMethod"));
}

TEST_F(AnimatorTest, BehavioursAreOwnedPerAnimatorAndKeepTheirFields) {
    GameObject* other = GameObject::Create("Other");
    Animator* second = other->AddComponent<Animator>();
    second->SetRuntimeAnimatorController(animator->runtimeAnimatorController());
    // Both animators step together. The count of 2 below, not 4, shows that they share a
    // controller but not its behaviours.
    Step();
    Step();
    const auto mine = animator->GetBehaviours<StateRecorder>();
    const auto theirs = second->GetBehaviours<StateRecorder>();
    // Three of the five states carry a recorder: Idle, Outro and Walk. Loop and Empty have none.
    ASSERT_EQ(mine.size(), 3u);
    ASSERT_EQ(theirs.size(), 3u);
    EXPECT_NE(mine[0], theirs[0]);
    EXPECT_EQ(mine[0]->updates, 2);
    // Rebind keeps the behaviour objects: the pointer taken earlier is still valid, and its count
    // goes on from 2 to 3 instead of starting over.
    animator->Rebind();
    Step();
    EXPECT_EQ(mine[0]->updates, 3);
}

TEST_F(AnimatorTest, OverrideControllerSwapsClipsByTheOriginalName) {
    auto base = animator->runtimeAnimatorController();
    auto overrides = std::make_shared<AnimatorOverrideController>(base);
    auto quick = std::make_shared<AnimationClip>();
    quick->name = "QuickOutro";
    quick->length = 0.2f;
    // The key is the name of the clip being replaced, not of the replacement, because the states
    // go on referring to "OutroClip".
    overrides->Set("OutroClip", quick);
    EXPECT_TRUE(overrides->isOverride());
    const auto pairs = overrides->GetOverrides();
    // One pair for each of the base's four clips, in the base's order, which puts OutroClip at
    // index 1. The first half of a pair is the original clip, the second its replacement.
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[1].first->name, "OutroClip");
    EXPECT_EQ(pairs[1].second, quick);
    animator->SetRuntimeAnimatorController(overrides);
    animator->Play("Outro");
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.2f);
}

TEST_F(AnimatorTest, AnAnimatorsDataMayGiveAnOverrideControllerAndABadOneIsLogged) {
    const std::string base = kController;
    GameObject* made = Template(nlohmann::json::parse(R"({"name": "Actor", "components": [{"$type": "Engine.Animator",
        "controller": {"base": )" + base + R"(, "overrides": {"OutroClip": {"name": "QuickOutro", "length": 0.2}}}}]})"))
                           .Instantiate();
    ASSERT_NE(made, nullptr);
    const auto* overrides =
        dynamic_cast<const AnimatorOverrideController*>(made->GetComponent<Animator>()->runtimeAnimatorController().get());
    ASSERT_NE(overrides, nullptr);
    ASSERT_NE(overrides->Get("OutroClip"), nullptr);
    EXPECT_EQ(overrides->Get("OutroClip")->name, "QuickOutro");
    // Get looks only at the overrides and gives null for a clip without one, while FindClip falls
    // back to the base.
    EXPECT_EQ(overrides->Get("IdleClip"), nullptr) << "a clip not named keeps the base's";
    EXPECT_NE(overrides->FindClip("IdleClip"), nullptr);
    // A base that is a number, and overrides given as an array instead of an object. Either way
    // the object is still made with its Animator, and the error goes to the log. Each round has
    // its own LogCapture, so the first error cannot satisfy the second check.
    for (const char* bad : {R"({"base": 3})", R"({"base": {"name": "B"}, "overrides": [1]})"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        GameObject* wrong = Template(nlohmann::json::parse(std::string(R"({"name": "Actor", "components": [
            {"$type": "Engine.Animator", "controller": )") + bad + "}]}")).Instantiate();
        ASSERT_NE(wrong, nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, "Animator override controller")) << log.Output();
        EXPECT_NE(wrong->GetComponent<Animator>(), nullptr);
    }
}

TEST_F(AnimatorTest, HistorySpellsOutEveryWriteOldestFirstAndKeepsTheLast256) {
    animator->SetTrigger("TransitionIn");
    // Written by hash, yet the history spells out the parameter's name.
    animator->ResetTrigger(Animator::StringToHash("TransitionIn"));
    animator->SetBool("Walking", true);
    animator->SetBool("Walking", false);
    animator->SetInteger("Steps", -3);
    animator->SetFloat("Speed", 0.25f);
    {
        LogCapture log;
        animator->SetFloat("Nope", 1.0f);  // refused: not a write
        EXPECT_TRUE(log.Contains(LogType::Warning, "Nope"));
    }
    animator->Play("Loop");
    EXPECT_THAT(animator->history(),
                ElementsAre("SetTrigger TransitionIn", "ResetTrigger TransitionIn", "SetBool(true) Walking",
                            "SetBool(false) Walking", "SetInteger(-3) Steps", "SetFloat(0.250000) Speed",
                            "Play Loop"));
    const std::vector<std::string>& read = animator->history();
    EXPECT_EQ(&read, &animator->history()) << "a second read hands out the same list";

    // A new controller's parameters do not rename the writes made before it.
    std::string renamed = kController;
    // Renames the parameter and the condition that reads it. The 7 characters include both quotes,
    // and the new text does not contain the old, so the loop ends.
    for (auto at = renamed.find("\"Steps\""); at != std::string::npos; at = renamed.find("\"Steps\""))
        renamed.replace(at, 7, "\"Paces\"");
    animator->SetRuntimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(renamed)));
    // The seven writes above and these 252 make 259. With a limit of 256 the oldest three go, and
    // the fourth, "SetBool(false) Walking", becomes the front. Setting a controller neither clears
    // the list nor counts as a write.
    for (int i = 0; i < 252; ++i) animator->SetInteger("Paces", i);
    const std::vector<std::string> last = animator->history();
    ASSERT_EQ(last.size(), 256u);
    EXPECT_EQ(last.front(), "SetBool(false) Walking") << "the oldest three went";
    EXPECT_EQ(last[1], "SetInteger(-3) Steps");
    EXPECT_EQ(last.back(), "SetInteger(251) Paces");
}

TEST_F(AnimatorTest, AnimatorsOfOneTemplateShareItsControllerAndEachKeepsItsOwnState) {
    const auto tree = nlohmann::json::parse(std::string(R"({"name": "Actor", "components": [
        {"$type": "Engine.Animator", "controller": )") + kController + "}]}");
    Template actors(tree);
    Animator* first = actors.Instantiate()->GetComponent<Animator>();
    Animator* second = actors.Instantiate()->GetComponent<Animator>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(first->runtimeAnimatorController(), second->runtimeAnimatorController());
    // Another template with the same data is another tree: its animators get their own.
    Template others(tree);
    Animator* third = others.Instantiate()->GetComponent<Animator>();
    EXPECT_NE(third->runtimeAnimatorController(), first->runtimeAnimatorController());

    first->SetBool("Walking", true);
    // Steps both animators, but only the first has Walking set, so only that one leaves Idle.
    Step();
    EXPECT_EQ(first->GetCurrentAnimatorStateInfo(0).name, "Walk");
    EXPECT_EQ(second->GetCurrentAnimatorStateInfo(0).name, "Idle") << "parameters and states are each animator's";
    EXPECT_FALSE(second->GetBool("Walking"));

    // Once every animator of the template is gone, the next one reads the controller again.
    Object::DestroyImmediate(first->gameObject());
    Object::DestroyImmediate(second->gameObject());
    Animator* again = actors.Instantiate()->GetComponent<Animator>();
    ASSERT_NE(again->runtimeAnimatorController(), nullptr);
    // All five states and the trigger are there again, so the earlier reads left the template's
    // own data whole.
    EXPECT_EQ(again->runtimeAnimatorController()->layers().front().states.size(), 5u);
    EXPECT_TRUE(again->HasParameter("TransitionIn"));
}

TEST_F(AnimatorTest, StringToHashIsFnv1a) {
    EXPECT_EQ(Animator::StringToHash(""), static_cast<std::int32_t>(2166136261u));
    // The hash is an unsigned 32-bit value reinterpreted as signed, so anything from 2^31 up turns
    // negative: 0xE40C292C is 3826002220, which becomes -468965076. Letter case changes the
    // result.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<std::int32_t>(0xE40C292Cu));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}

TEST_F(AnimatorTest, BadControllerDataIsLoggedAndTheRestKept) {
    LogCapture log;
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "x", "type": "Vector"}, {"name": "ok", "type": "Bool"}],
        "layers": [{"name": "L", "states": [{"name": "A"}],
                    "transitions": [{"from": "A", "to": "Nowhere"}]}]})"));
    // A parameter of unknown type and a transition to a state that does not exist are each left
    // out on their own; the valid parameter and the layer survive, and a controller is still
    // returned.
    EXPECT_EQ(controller->parameters().size(), 1u);
    EXPECT_TRUE(controller->layers()[0].transitions.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
}

}  // namespace
}  // namespace tolvan::engine::testing
