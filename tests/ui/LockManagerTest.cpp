// The interaction lock's three questions (a UI object, a world object, anything at all) and
// the game button's listeners.

#include "ui/kernel/LockManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/kernel/TolvanButton.h"
#include "world/views/ObjView.h"

namespace tolvan {
namespace {

using engine::GameObject;

// The two ids only have to differ. A world lock by desc is compared with the id handed to the
// question, so the tree's call must carry another id than the crop field's.
constexpr int32_t CropFieldDesc = 11001;
constexpr int32_t TreeDesc = 12001;

// Two UI objects and two world objects, so that a lock naming one target can be tried on a
// neighbour it has to refuse. The tests set fields on the fixture's own lock, ask it directly, and
// count the refusals that reach the event bus.
class LockManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        refusals = tolvan::testing::TestIsolation::Subscribe(TolvanEvent::OnInteractionNotAllowed, countRefusals);
        buttonA = GameObject::CreateWithRectTransform("A");
        buttonB = GameObject::CreateWithRectTransform("B");
        cropField = GameObject::Create("CropField")->AddComponent<ObjView>();
        tree = GameObject::Create("Tree")->AddComponent<ObjView>();
    }
    void TearDown() override {
        // Let go of the subscription while the handler it calls and the counter behind it still
        // exist.
        refusals.Reset();
        EngineTest::TearDown();
    }

public:
    LockManager lock;
    int refusalsPosted = 0;
    // Captures the fixture, and stands before the subscription on purpose: members are destroyed
    // in reverse order, so the subscription goes before the handler.
    const EventHandler countRefusals{[this](const EventPayload&) { ++refusalsPosted; }};
    EventSubscription refusals;
    GameObject* buttonA = nullptr;
    GameObject* buttonB = nullptr;
    ObjView* cropField = nullptr;
    ObjView* tree = nullptr;
};

TEST_F(LockManagerTest, EachLockAnswersTheThreeQuestions) {
    struct Case {
        const char* name;
        std::function<void(LockManagerTest&)> set;
        // Expected answers for button A, button B, the crop field and the tree, then for the
        // question without an argument, which is true only while no lock at all is set.
        bool uiA, uiB, crop, treeTap, nothingLocked;
    };
    // A lock that names a target also closes the other half: locking the UI to A refuses both
    // world objects, and locking the world to one target refuses both buttons. WorldLockAll and
    // UiLockAll close just their own half.
    const std::vector<Case> cases = {
        {"nothing", [](LockManagerTest&) {}, true, true, true, true, true},
        {"ui locked to A", [](LockManagerTest& t) { t.lock.UiLockToUiElement = t.buttonA; }, true, false, false, false,
         false},
        {"world locked to the crop field's desc",
         [](LockManagerTest& t) { t.lock.WorldLockToDescId = {CropFieldDesc}; }, false, false, true, false, false},
        {"world locked to the tree's view", [](LockManagerTest& t) { t.lock.WorldLockToView = t.tree; }, false, false,
         false, true, false},
        {"world locked and ui locked to A",
         [](LockManagerTest& t) {
             t.lock.WorldLockToView = t.tree;
             // With both locks set the permitted targets add up: A and the tree pass, although
             // either lock alone would refuse the other's target.
             t.lock.UiLockToUiElement = t.buttonA;
         },
         true, false, false, true, false},
        {"all world", [](LockManagerTest& t) { t.lock.WorldLockAll = true; }, true, true, false, false, false},
        {"all ui", [](LockManagerTest& t) { t.lock.UiLockAll = true; }, false, false, true, true, false},
        {"everything", [](LockManagerTest& t) { t.lock.LockAll = true; }, false, false, false, false, false},
        {"between two tutorial targets", [](LockManagerTest& t) { t.lock.LockAllTemporary = true; }, false, false,
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each row, since the setters only add locks and would otherwise pile
        // up.
        lock = LockManager();
        c.set(*this);
        refusalsPosted = 0;

        EXPECT_EQ(lock.IsInteractionAllowed(buttonA), c.uiA);
        EXPECT_EQ(lock.IsInteractionAllowed(buttonB), c.uiB);
        EXPECT_EQ(lock.IsInteractionAllowed(cropField, CropFieldDesc), c.crop);
        EXPECT_EQ(lock.IsInteractionAllowed(tree, TreeDesc), c.treeTap);
        EXPECT_EQ(lock.IsInteractionAllowed(), c.nothingLocked);
        // Only refused world questions post the event. With the UI locked to A both world objects
        // are refused, which makes 1 + 1 = 2, though button B and the question without an argument
        // are refused as well.
        EXPECT_EQ(refusalsPosted, (c.crop ? 0 : 1) + (c.treeTap ? 0 : 1));
    }
}

TEST_F(LockManagerTest, ATargetDestroyedWhileAssignedStillLocks) {
    lock.WorldLockToView = tree;
    // Takes the view down with its object while the lock still refers to it. The lock must tell a
    // target that was assigned and then died from one never assigned.
    engine::Object::DestroyImmediate(tree->gameObject());

    EXPECT_FALSE(lock.IsInteractionAllowed(cropField, CropFieldDesc));
    EXPECT_FALSE(lock.IsInteractionAllowed(buttonA));
    // Had the dead view been read as no lock, this and the two answers above would be true, as in
    // the table's "nothing" row.
    EXPECT_FALSE(lock.IsInteractionAllowed());
}

TEST_F(LockManagerTest, AButtonRemovesOneOccurrenceOfAListenerAndSaysWhenThereIsNone) {
    Step(2.0);
    // This is the shared manager, not the fixture's own lock; it is cleared so that no lock left
    // in it can bear on the click.
    Game::LockManager() = LockManager();
    auto* button = buttonA->AddComponent<TolvanButton>();
    int runs = 0;
    const Delegate<> listener([&runs] { ++runs; });
    button->AddListener(listener);
    button->AddListener(listener);
    // Two additions less one removal leave one. The click then has to run the listener once: 2
    // would mean nothing was removed, 0 that both were.
    button->RemoveListener(listener);
    tolvan::testing::LogCapture log;

    engine::PointerEventData click;
    button->OnPointerClick(click);
    button->RemoveListener(listener);
    // The removal before this one took the last occurrence, so this one finds none and has to log
    // the error.
    button->RemoveListener(listener);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(button->listenerCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Failed to remove listener, it was not added or already removed"));
}

}  // namespace
}  // namespace tolvan
