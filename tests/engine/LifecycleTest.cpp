// The order of component callbacks: creation, frames, enabling, deactivation, destruction.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Root "A" with children "B" (with child "C") and "D"; every object has a Recorder.
Template Tree(bool childActive = true) {
    // The flag is spliced into the JSON between two raw string pieces, so childActive touches just
    // B. C keeps its own active state and is inactive in the hierarchy through its parent. Turning
    // recordUpdates off keeps the per-frame entries out of the journal, which leaves the lifecycle
    // ones to compare.
    return Template(nlohmann::json::parse(R"({
        "name": "A", "components": [{"$type": "Test.Recorder", "label": "A", "recordUpdates": false}],
        "children": [
            {"name": "B", "active": )" + std::string(childActive ? "true" : "false") +
                                          R"(,
             "components": [{"$type": "Test.Recorder", "label": "B", "recordUpdates": false}],
             "children": [{"name": "C", "components": [{"$type": "Test.Recorder", "label": "C", "recordUpdates": false}]}]},
            {"name": "D", "components": [{"$type": "Test.Recorder", "label": "D", "recordUpdates": false}]}
        ]})"));
}

// TakeJournal returns the entries written so far and empties the journal. A bare call therefore
// drops what the setup wrote, and the next call shows just what the step under test caused.
class LifecycleTest : public EngineTest {};

// Awake and OnEnable come as a pair per object, not as one pass of Awake followed by one of
// OnEnable: B is awake and enabled before C hears anything. Start is left to the next frame.
TEST_F(LifecycleTest, InstantiateWakesAndEnablesInPreOrderBeforeReturning) {
    GameObject* a = Tree().Instantiate();
    ASSERT_NE(a, nullptr);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                                           "D.Awake", "D.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "B.Start", "C.Start", "D.Start"));
    // A second frame adds nothing: Start has been spent, and the trees' recorders do not note
    // updates.
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Being created is not enough to wake a component; its object must be active in the hierarchy. C's
// own flag is on, yet it stays asleep because B is off, and B's activation wakes both.
TEST_F(LifecycleTest, InactiveSubtreeWakesAtFirstActivation) {
    GameObject* a = Tree(false).Instantiate();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "D.Awake", "D.OnEnable"));
    GameObject* b = a->transform()->Find("B")->gameObject();
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(b->transform()->Find("C")->gameObject()->activeInHierarchy());
    Step();
    // Drops A.Start and D.Start, so the last check can show that B and C get their own Start a
    // frame after they wake.
    TakeJournal();
    b->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("B.Start", "C.Start"));
}

// B and C are destroyed along with A but never woke, so they owe neither OnDisable nor OnDestroy.
// For the two that did wake, both disables run before the first destroy.
TEST_F(LifecycleTest, ComponentThatNeverWokeGetsNoOnDestroy) {
    GameObject* a = Tree(false).Instantiate();
    TakeJournal();
    Object::DestroyImmediate(a);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "D.OnDisable", "A.OnDestroy", "D.OnDestroy"));
}

// Reactivation repeats OnEnable but neither Awake nor Start, which belong to a component's first
// activation.
TEST_F(LifecycleTest, DeactivationDisablesSubtreeInPreOrderAndReactivationReenables) {
    GameObject* a = Tree().Instantiate();
    Step();
    TakeJournal();
    a->SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "B.OnDisable", "C.OnDisable", "D.OnDisable"));
    // Deactivating A leaves the flags below it alone: C reads inactive in the hierarchy while its
    // own activeSelf stays true. That is why A alone can bring the whole subtree back.
    EXPECT_FALSE(a->transform()->Find("B/C")->gameObject()->activeInHierarchy());
    EXPECT_TRUE(a->transform()->Find("B/C")->gameObject()->activeSelf());
    a->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnEnable", "B.OnEnable", "C.OnEnable", "D.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "Start runs only once";
}

// Callbacks follow changes of the effective state, not calls to SetEnabled, so a call that changes
// nothing expects no entry. Each case gets a fresh object, and no flag carries over to the next.
TEST_F(LifecycleTest, EnabledFlagCallsOnEnableAndOnDisableForOneComponent) {
    struct Case {
        const char* name;
        std::function<void(Recorder*)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"disable", [](Recorder* r) { r->SetEnabled(false); }, {"R.OnDisable"}},
        {"disable twice",
         [](Recorder* r) {
             r->SetEnabled(false);
             r->SetEnabled(false);
         },
         {"R.OnDisable"}},
        {"disable then enable",
         [](Recorder* r) {
             r->SetEnabled(false);
             r->SetEnabled(true);
         },
         {"R.OnDisable", "R.OnEnable"}},
        {"enable while enabled", [](Recorder* r) { r->SetEnabled(true); }, {}},
        {"disable on inactive object",
         [](Recorder* r) {
             // The single OnDisable comes from this deactivation. Clearing the flag while the
             // object is inactive changes nothing effective, and the reactivation then passes over
             // the component because its flag is off, so no OnEnable follows.
             r->gameObject()->SetActive(false);
             r->SetEnabled(false);
             r->gameObject()->SetActive(true);
         },
         {"R.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("R");
        Recorder* recorder = object->AddComponent<Recorder>();
        recorder->recordUpdates = false;
        TakeJournal();
        c.act(recorder);
        EXPECT_THAT(TakeJournal(), ElementsAreArray(c.expected));
        Object::DestroyImmediate(object);
        TakeJournal();
    }
}

// A pending Start is kept, not lost, over the frames in which the component is disabled. Enabling
// gives OnEnable at once, and the next frame runs Start and the first Update together.
TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsEnabledThenRunsBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("R");
    Recorder* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    TakeJournal();
    Step();
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    recorder->SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("R.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("R.Start", "R.Update", "R.LateUpdate", "R.EndOfFrame"));
}

// AddComponent runs Awake and OnEnable inside the call, so they land right after Adder.Update. The
// new component gets no Start, LateUpdate or EndOfFrame in the frame that added it; its full round
// begins with the next one.
TEST_F(LifecycleTest, AddComponentDuringAFrameStartsNextFrame) {
    GameObject* host = GameObject::Create("Host");
    struct Adder : Component {
        bool added = false;
        void Update() override {
            // Without this guard the second frame would add another Recorder, and its Awake and
            // OnEnable would mix into the checked entries.
            if (added) return;
            added = true;
            Journal().push_back("Adder.Update");
            gameObject()->AddComponent<Recorder>();
        }
    };
    host->AddComponent<Adder>();
    Step();  // Adder starts, updates and adds
    EXPECT_THAT(TakeJournal(), ElementsAre("Adder.Update", "Host.Awake", "Host.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Host.Start", "Host.Update", "Host.LateUpdate", "Host.EndOfFrame"));
}

// The order is that of enabling, not of object creation. First is created first, but Second gets
// its component first, so Second leads in each phase: Update, LateUpdate and EndOfFrame.
TEST_F(LifecycleTest, UpdatesRunInOrderOfFirstEnable) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    Recorder* later = second->AddComponent<Recorder>();
    Recorder* earlier = first->AddComponent<Recorder>();
    (void)earlier;
    later->SetEnabled(false);
    later->SetEnabled(true);  // re-enabling keeps its place
    // This frame uses up both Start calls, so the next one shows the updates alone.
    Step();
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Second.Update", "First.Update", "Second.LateUpdate", "First.LateUpdate",
                                           "Second.EndOfFrame", "First.EndOfFrame"));
}

// Destroy only asks for the destruction. The victim still gets its LateUpdate and EndOfFrame, and
// GameObject::Find still returns it, before OnDisable and OnDestroy close the same frame.
TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTheObjectWorksUntilThen) {
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>();
    Handle<GameObject> handle = victim;
    struct Killer : Component {
        Handle<GameObject> target;
        bool seenInLateUpdate = false;
        void Update() override {
            if (target) Object::Destroy(target.Get());
        }
        void LateUpdate() override { seenInLateUpdate = target.Exists() && GameObject::Find("Victim") != nullptr; }
    };
    GameObject* killerObject = GameObject::Create("Killer");
    Killer* killer = killerObject->AddComponent<Killer>();
    killer->target = victim;
    Step();
    EXPECT_TRUE(killer->seenInLateUpdate);
    EXPECT_FALSE(handle.Exists());
    // A handle whose target was destroyed stops existing but does not count as really null, so the
    // two states can be told apart.
    EXPECT_FALSE(handle.IsReallyNull());
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Victim.Awake", "Victim.OnEnable", "Victim.Start", "Victim.Update", "Victim.LateUpdate",
                            "Victim.EndOfFrame", "Victim.OnDisable", "Victim.OnDestroy"));
}

// A farm's worth of roots destroyed in one frame: the others keep their order, what a
// destruction callback creates or moves under a keeper is handled as usual, and each object
// still finds the keepers while it goes.
TEST_F(LifecycleTest, ALargeBatchOfDestroysLeavesTheOtherRootsInTheirOrder) {
    struct Leaving : Component {
        int* keeperSeen = nullptr;
        bool createsOne = false;
        Handle<GameObject> moves;
        void OnDestroy() override {
            // Counts the lookups that succeed from inside a callback. The total must equal the
            // number of leaving roots, 200, which also shows that each OnDestroy ran once.
            if (GameObject::Find("Keep 0") != nullptr) ++*keeperSeen;
            if (createsOne) GameObject::Create("Born");
            // Set on the last leaving root alone. Moved is then under Keep 1 when its own request
            // comes up, and it must go from there, leaving Keep 1 with no children.
            if (moves) moves->transform()->SetParent(GameObject::Find("Keep 1")->transform());
        }
    };
    int keeperSeen = 0;
    std::vector<std::string> kept;
    std::vector<GameObject*> leaving;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) {
            kept.push_back("Keep " + std::to_string(i / 3));
            GameObject::Create(kept.back());
            continue;
        }
        GameObject* gone = GameObject::Create("Gone " + std::to_string(i));
        gone->AddComponent<Leaving>()->keeperSeen = &keeperSeen;
        leaving.push_back(gone);
    }
    GameObject* moved = GameObject::Create("Moved");
    leaving.front()->GetComponent<Leaving>()->createsOne = true;
    leaving.back()->GetComponent<Leaving>()->moves = moved;
    for (GameObject* gone : leaving) Object::Destroy(gone);
    Object::Destroy(moved);  // after the callback that moves it: it goes as a child
    Step();
    std::vector<std::string> roots;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) roots.push_back(root->name());
    std::vector<std::string> expected = kept;
    // Born is created in the middle of the batch, yet it survives the batch and stands after the
    // keepers as the newest root.
    expected.push_back("Born");
    EXPECT_EQ(roots, expected);
    EXPECT_EQ(keeperSeen, static_cast<int>(leaving.size()));
    EXPECT_EQ(GameObject::Find("Moved"), nullptr);
    EXPECT_EQ(GameObject::Find("Keep 1")->transform()->childCount(), 0);
}

// Roots whose destruction was asked for and that moved before the frame's batch: each goes
// from where it stands then, and while the batch runs the scenes' lists show exactly the
// roots that stay (one reparented goes as a child, one kept across loads or moved in its
// list leaves its list, one destroyed at once does not take the object born in its place).
TEST_F(LifecycleTest, RootsMovedBeforeTheirBatchGoFromWhereTheyStand) {
    struct Watcher : Component {
        std::function<void()> onDestroy;
        void OnDestroy() override {
            // The exchange empties the member before the call, so the function runs at most once,
            // and the temporary it returns keeps the captured state alive until the call is over.
            if (onDestroy) std::exchange(onDestroy, nullptr)();
        }
    };
    auto names = [](const Scene& scene) {
        std::vector<std::string> result;
        for (GameObject* root : scene.GetRootGameObjects()) result.push_back(root->name());
        return result;
    };
    std::vector<std::string> kept;
    std::vector<GameObject*> leaving;
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0) {
            kept.push_back("Keep " + std::to_string(i / 4));
            GameObject::Create(kept.back());
            continue;
        }
        leaving.push_back(GameObject::Create("Gone " + std::to_string(i)));
    }
    GameObject* keeper = GameObject::Find("Keep 1");
    GameObject* reparented = GameObject::Create("Reparented");
    GameObject* persisted = GameObject::Create("Persisted");
    GameObject* backAgain = GameObject::Create("BackAgain");
    GameObject* immediate = GameObject::Create("Immediate");
    for (GameObject* gone : leaving) Object::Destroy(gone);
    // The requests come before the moves below, so none of them may rely on where the object stood
    // when it was asked for.
    for (GameObject* moved : {reparented, persisted, backAgain, immediate}) Object::Destroy(moved);
    reparented->transform()->SetParent(keeper->transform());
    Object::DontDestroyOnLoad(persisted);
    backAgain->transform()->SetParent(keeper->transform());
    // Back among the roots, but at a new place in the list, with the first request still pending.
    backAgain->transform()->SetParent(nullptr);
    leaving[3]->transform()->SetAsFirstSibling();
    GameObject::Find("Keep 9")->transform()->SetAsFirstSibling();
    Object::DestroyImmediate(immediate);
    GameObject::Create("Reborn");
    const Scene farm = SceneManager::GetActiveScene();
    // Read after DontDestroyOnLoad, so this is the scene the object was moved to, not the one it
    // was created in.
    const Scene persistent = persisted->scene();
    ASSERT_THAT(names(persistent), ::testing::Contains("Persisted"));
    std::vector<std::string> expected = kept;
    // Brings index 9 to the front and shifts the nine before it by one: Keep 9, Keep 0 to Keep 8,
    // then Keep 10 onwards. This mirrors the SetAsFirstSibling call on Keep 9.
    std::rotate(expected.begin(), expected.begin() + 9, expected.begin() + 10);
    expected.push_back("Reborn");
    std::vector<std::string> seenRoots;
    std::vector<std::string> seenKept;
    // A value no child count can have, so a callback that never ran would fail the check below.
    int keeperChildren = -1;
    // The object still accepts a component after its destruction was asked for. The function
    // captures locals by reference, which holds because Step runs it before the test returns.
    leaving.front()->AddComponent<Watcher>()->onDestroy = [&] {
        seenRoots = names(farm);
        seenKept = names(persistent);
        keeperChildren = keeper->transform()->childCount();
    };
    Step();
    EXPECT_EQ(seenRoots, expected);
    EXPECT_THAT(seenKept, ::testing::Not(::testing::Contains("Persisted")));
    // Only Reparented is still under the keeper when the first leaving root goes; BackAgain left
    // before the frame. After the step the count is 0, since Reparented has gone too.
    EXPECT_EQ(keeperChildren, 1);
    EXPECT_EQ(names(farm), expected);
    EXPECT_EQ(keeper->transform()->childCount(), 0);
    for (const char* name : {"Reparented", "Persisted", "BackAgain", "Immediate", "Gone 1"})
        EXPECT_EQ(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(GameObject::Find("Keep 9")->transform()->GetSiblingIndex(), 0);
}

// A farm's teardown goes through the destroy loop that reads ahead of itself, a few hundred
// trees at a time: every tree still runs its whole sequence, disables before destroys, one
// tree after the other; a tree freed early by another's callback (in the same stretch or a
// later one) is skipped, not read; a component destroyed alone among them leaves its object.
TEST_F(LifecycleTest, ALargeBatchOfTreesGoesTreeByTreeInTheUsualOrder) {
    struct Freer : Component {
        std::vector<Handle<GameObject>> targets;
        void OnDestroy() override {
            // The check matters because a target may already have gone by the time this callback
            // runs.
            for (const Handle<GameObject>& target : targets)
                if (target) Object::DestroyImmediate(target.Get());
        }
    };
    struct Plain : Component {};
    constexpr int kTrees = 600;
    std::vector<GameObject*> trees;
    for (int i = 0; i < kTrees; ++i) trees.push_back(Tree().Instantiate());
    GameObject* keeper = GameObject::Create("Keeper");
    // Plain has no callbacks, so its destruction adds nothing to the journal and the expected list
    // needs no entry for it.
    const Handle<Plain> plain(keeper->AddComponent<Plain>());
    // The first tree frees one that its turn would reach soon, and one far later.
    trees.front()->AddComponent<Freer>()->targets = {Handle<GameObject>(trees[5]), Handle<GameObject>(trees[500])};
    Step();
    TakeJournal();
    for (int i = 0; i < kTrees; ++i) {
        Object::Destroy(trees[static_cast<std::size_t>(i)]);
        // Places the single component's request between those of trees 300 and 301, so the batch
        // has to handle a component in the middle of whole objects.
        if (i == 300) Object::Destroy(plain.Get());
    }
    Step();
    const std::vector<std::string> sequence = {"A.OnDisable", "B.OnDisable", "C.OnDisable", "D.OnDisable",
                                               "A.OnDestroy", "B.OnDestroy", "C.OnDestroy", "D.OnDestroy"};
    std::vector<std::string> expected;
    for (int i = 0; i < kTrees; ++i) expected.insert(expected.end(), sequence.begin(), sequence.end());
    // The freed trees' sequences run inside the first tree's destroys, after A's OnDestroy.
    for (int freed = 0; freed < 2; ++freed) expected.insert(expected.begin() + 5, sequence.begin(), sequence.end());
    // The two inserted sequences belong to trees 5 and 500, whose regular turns are skipped. All
    // sequences read alike, so cutting 16 entries from the end stands for those two turns and
    // brings the total back to 600 * 8 = 4800.
    expected.resize(expected.size() - 2 * sequence.size());
    EXPECT_THAT(TakeJournal(), ElementsAreArray(expected));
    const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    EXPECT_THAT(roots, ElementsAre(keeper));
    EXPECT_FALSE(plain);
    EXPECT_EQ(keeper->GetComponents<Component>().size(), 1u) << "its transform only";
}

// The objects a large teardown leaves behind, among and after the freed ones, stay whole:
// each can still be destroyed on its own, new ones join them, and the shutdown destroys
// every one of them exactly once.
TEST_F(LifecycleTest, ObjectsLeftBetweenATeardownsHolesStayWhole) {
    auto make = [](const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Recorder>()->recordUpdates = false;
        return object;
    };
    std::vector<GameObject*> kept;
    std::vector<GameObject*> leaving;
    for (int i = 0; i < 300; ++i) {
        GameObject* object = make("N" + std::to_string(i));
        (i % 5 == 0 ? kept : leaving).push_back(object);
    }
    // Freed last of all, so the teardown also ends at the list's end.
    leaving.push_back(make("Last"));
    Step();
    for (GameObject* object : leaving) Object::Destroy(object);
    Step();
    // Takes N35 at once, while N15 below waits for the frame's end. Born is created between the
    // two, so additions and removals meet right after the large teardown.
    Object::DestroyImmediate(kept[7]);
    const Handle<GameObject> alone(kept[3]);
    Object::Destroy(kept[3]);
    make("Born");
    Step();
    EXPECT_FALSE(alone);
    // Clears the entries of the earlier destructions, so just those of the shutdown are counted.
    TakeJournal();
    player->Shutdown();
    std::vector<std::string> destroyed;
    // The suffix has 10 characters, so N20.OnDestroy becomes N20.
    for (const std::string& entry : TakeJournal())
        if (entry.ends_with(".OnDestroy")) destroyed.push_back(entry.substr(0, entry.size() - 10));
    std::vector<std::string> expected;
    // Index i stands for the name N(5 * i): 3 is N15 and 7 is N35, both gone before the shutdown.
    // With Born that leaves 59 names.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (i != 3 && i != 7) expected.push_back("N" + std::to_string(5 * i));
    expected.push_back("Born");
    // The order is left open, but the number of occurrences is not: an object missed or destroyed
    // twice fails.
    EXPECT_THAT(destroyed, ::testing::UnorderedElementsAreArray(expected));
}

// B takes its child C along without waiting for a Step, and the handle to C is empty as soon as
// the call returns. A's child list closes the gap, so D moves to index 0.
TEST_F(LifecycleTest, DestroyImmediateRunsTheSequenceAtOnce) {
    GameObject* a = Tree().Instantiate();
    Step();
    TakeJournal();
    Handle<GameObject> c = a->transform()->Find("B/C")->gameObject();
    Object::DestroyImmediate(a->transform()->Find("B")->gameObject());
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnDisable", "C.OnDisable", "B.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(c);
    EXPECT_EQ(a->transform()->childCount(), 1);
    EXPECT_EQ(a->transform()->GetChild(0)->name(), "D");
}

// The request leaves the recorder working for one more whole frame, Start included. Afterwards the
// object is left with one component.
TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("R");
    Recorder* recorder = object->AddComponent<Recorder>();
    Handle<Recorder> handle = recorder;
    TakeJournal();
    Object::Destroy(recorder);
    EXPECT_TRUE(handle);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->components().size(), 1u);
    // Awake/OnEnable ran, so it is disabled and destroyed in the same frame's destruction step.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("R.Start", "R.Update", "R.LateUpdate", "R.EndOfFrame", "R.OnDisable", "R.OnDestroy"));
}

// The delay counts scaled time. At scale 0.5 a 0.1 s frame advances game time by 0.05 s, so one
// second takes 20 frames instead of 10.
TEST_F(LifecycleTest, DestroyAfterSecondsOfGameTime) {
    struct Case {
        float timeScale;
        int framesAlive;  // frames of 0.1 s before it is gone
    };
    for (const Case c : {Case{1.0f, 10}, Case{0.5f, 20}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        GameObject* object = GameObject::Create("Timed");
        Handle<GameObject> handle = object;
        Object::Destroy(object, 1.0f);
        int frames = 0;
        // The limit of 100 frames makes an object that never goes fail the checks below instead of
        // looping forever.
        while (handle && frames < 100) {
            Step(0.1);
            ++frames;
        }
        // Due when game time reaches 1 s; float steps of 0.1 may land a hair short.
        EXPECT_GE(frames, c.framesAlive);
        EXPECT_LE(frames, c.framesAlive + 1);
    }
}

// Changing the parent can change the state in the hierarchy without a SetActive call on the child,
// and the callbacks must follow. The way back gives OnEnable without a second Awake.
TEST_F(LifecycleTest, SetParentUnderInactiveParentDisablesAndBack) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("R");
    child->AddComponent<Recorder>()->recordUpdates = false;
    TakeJournal();
    child->transform()->SetParent(parent->transform());
    EXPECT_THAT(TakeJournal(), ElementsAre("R.OnDisable"));
    child->transform()->SetParent(nullptr);
    EXPECT_THAT(TakeJournal(), ElementsAre("R.OnEnable"));
}

// The queue calls deliver nothing themselves; the next Step hands the events out in the order they
// were queued. Off is inactive and hears none of them.
TEST_F(LifecycleTest, AppEventsReachActiveEnabledComponentsAtFrameStart) {
    GameObject* on = GameObject::Create("On");
    on->AddComponent<Recorder>()->recordUpdates = false;
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>()->recordUpdates = false;
    off->SetActive(false);
    Step();
    TakeJournal();
    Application::QueuePause(true);
    Application::QueueFocus(false);
    Application::Quit();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("On.Pause(true)", "On.Focus(false)", "On.Quit"));
    EXPECT_TRUE(player->quitRequested());
    EXPECT_TRUE(Application::IsQuitting());
}

// DontDestroyOnLoad spares an object from scene loads, not from the player's shutdown, so it still
// gets its OnDisable and OnDestroy.
TEST_F(LifecycleTest, ShutdownDestroysEverythingWithCallbacks) {
    GameObject* object = GameObject::Create("R");
    object->AddComponent<Recorder>()->recordUpdates = false;
    Object::DontDestroyOnLoad(object);
    TakeJournal();
    player->Shutdown();
    EXPECT_THAT(TakeJournal(), ElementsAre("R.OnDisable", "R.OnDestroy"));
}

// No destruction callback of its own (an Update does not count).
class Quiet : public Component {
public:
    void Update() override {}
};
// Declared private, as game components often declare their callbacks.
class PrivatelyDestroyed : public Component {
    void OnDestroy() override {}
};
class Disabling : public Component {
public:
    void OnDisable() override {}
};
// Overrides nothing itself, so its type has to be judged by the OnDisable it inherits.
class BelowDisabling : public Disabling {};
// Notes what the quiet component beside it reads while its own object goes.
class Watcher : public Component {
public:
    Handle<Quiet> watched;
    void OnDisable() override { Journal().push_back(Read("OnDisable")); }
    void OnDestroy() override { Journal().push_back(Read("OnDestroy")); }

private:
    // Gives three answers: gone when the handle is empty, otherwise active or inactive. The test
    // can thus tell a component already freed from one merely switched off.
    std::string Read(const char* when) const {
        const Quiet* quiet = watched.Get();
        if (quiet == nullptr) return std::string(when) + ": gone";
        return std::string(when) + (quiet->isActiveAndEnabled() ? ": active" : ": inactive");
    }
};

// A type is quiet when neither it nor a base overrides OnDisable or OnDestroy. Component's own
// declarations do not count as overrides, and a private override counts like a public one.
TEST_F(LifecycleTest, ATypeOwesDestructionCallbacksWhenAClassOfItsChainOverridesOne) {
    struct Case {
        const char* type;
        const TypeInfo& info;
        bool quiet;
    };
    const Case cases[] = {
        {"no callback of its own", TypeRegistry::Of<Quiet>(), true},
        {"the transform", TypeRegistry::Of<Transform>(), true},
        {"both, public", TypeRegistry::Of<Recorder>(), false},
        {"a private OnDestroy", TypeRegistry::Of<PrivatelyDestroyed>(), false},
        {"an OnDisable of its base", TypeRegistry::Of<BelowDisabling>(), false},
        {"Component itself", TypeRegistry::Of<Component>(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.quietAtDestruction(), c.quiet) << c.type;
}

TEST_F(LifecycleTest, ComponentsOwedNoCallbackGoWithTheirTreeAndReadInactiveToItsCallbacks) {
    GameObject* a = Tree().Instantiate();
    GameObject* c = a->transform()->Find("B/C")->gameObject();
    Handle<Quiet> quiet = c->AddComponent<Quiet>();
    // The watcher sits on A, whose callbacks come before C's turn. If flags changed object by
    // object, it would still read the quiet component on C as active.
    a->AddComponent<Watcher>()->watched = quiet;
    Step();
    TakeJournal();
    ASSERT_TRUE(quiet->isActiveAndEnabled());
    // The quiet component's flags change with its object's, before the first callback.
    Object::DestroyImmediate(a);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "OnDisable: inactive", "B.OnDisable", "C.OnDisable",
                                           "D.OnDisable", "A.OnDestroy", "OnDestroy: inactive", "B.OnDestroy",
                                           "C.OnDestroy", "D.OnDestroy"));
    EXPECT_FALSE(quiet);
    // Lone objects and single components go the same way.
    GameObject* lone = GameObject::Create("Lone");
    Handle<Quiet> alone = lone->AddComponent<Quiet>();
    Handle<Quiet> single = lone->AddComponent<Quiet>();
    // Removing one of two components of the same type must leave the other in place until the
    // object itself goes.
    Object::DestroyImmediate(single.Get());
    EXPECT_FALSE(single);
    EXPECT_TRUE(alone);
    Object::DestroyImmediate(lone);
    EXPECT_FALSE(alone);
}

// T is enabled before R, so its exception comes ahead of R.Update in the frame. R's three entries
// show that the rest of that phase and the later ones still run, also after an earlier frame that
// threw.
TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>();
    Step();
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("R.Update", "R.LateUpdate", "R.EndOfFrame"));
}

}  // namespace
}  // namespace tolvan::engine::testing
