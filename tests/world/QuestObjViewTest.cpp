// Quest objects in the scene: which state's model shows, what a state change plays, the
// states a player cannot tap, the interaction request, the fade of a soft removal, and the
// desc's radius and icon model.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ModuleSender.h"
#include "engine/scene/GameObject.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/QuestObjectSpawnModule.h"
#include "protocol/QuestObjectStateUpdateResponseModule.h"
#include "render/AlphaControl.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/QuestObjView.h"
#include "world/views/QuestObjectDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kChest = 440001;

// A cube model named after its state; tappable unless told otherwise.
engine::Template Model(const std::string& name, bool collider = true) {
    // The string opens the component array and the return statement closes it, so the optional
    // collider can be appended in between.
    std::string components = R"([{"$type": "Engine.MeshFilter", "mesh": "Cube"}, {"$type": "Engine.MeshRenderer"})";
    if (collider) components += R"(, {"$type": "Engine.BoxCollider", "size": [1, 1, 1]})";
    return engine::Template::Parse(R"({"name": ")" + name + R"(", "components": )" + components + "]}");
}

QuestObjectStateData State(InteractionTypes type = InteractionTypes::Player) {
    QuestObjectStateData state;
    state.interactionType = type;
    return state;
}

class QuestObjViewTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The front end may still exist from an earlier test, so it is created only when there is
        // none.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        desc = std::make_shared<QuestObjectDesc>();
        desc->id = kChest;
        desc->descName("buried chest");
        for (int i = 0; i < 3; ++i) {
            desc->states.push_back(State());
            // Entry i belongs to states[i]: models Look0 to Look2 and exit effects Fx0 to Fx2, so
            // a name in a check tells which state it came from.
            desc->StateVisuals.push_back(
                {Model("Look" + std::to_string(i)), engine::Template::Parse(R"({"name": "Fx)" + std::to_string(i) + R"("})")});
        }
        // The desc is shared with the database, so a test can still alter it, provided it does so
        // before Spawn builds the view.
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    void TearDown() override {
        // Destroyed views go away with the next frame, so a step runs before the base fixture is
        // torn down.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        ShippedWindowTest::TearDown();
    }

    QuestObjView* Spawn(int8_t state, int32_t objId = 5) {
        // The cast at the end yields null when the factory returns no view or one of another
        // class, so tests assert the pointer first. The default objId of 5 is the one Requests
        // counts.
        protocol::QuestObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = kChest;
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.state = state;
        return dynamic_cast<QuestObjView*>(ObjViewFactory::CreateView(kChest, objId, spawn).Get());
    }
    // The state models shown, by name.
    static std::vector<std::string> Shown(const QuestObjView& view) {
        // Collects every active model rather than the first, so a model left showing after a state
        // change makes the list longer and fails the comparison.
        std::vector<std::string> shown;
        for (const QuestObjViewState& state : view.viewStates)
            if (state.model && state.model->activeSelf()) shown.push_back(state.model->name());
        return shown;
    }
    // The exit effects played: scene objects, not under the view.
    static int Count(const std::string& name) {
        // Matches by prefix, since an instantiated name can carry a suffix such as (Clone): Fx
        // counts the effects of all states, Fx2 those of state 2.
        int count = 0;
        for (engine::Transform* object : engine::GameObject::FindObjectsOfType<engine::Transform>(true))
            if (object->gameObject()->name().rfind(name, 0) == 0 && object->parent() == nullptr) ++count;
        return count;
    }
    int Requests() const {
        int count = 0;
        for (const auto* request : sender.Sent<protocol::InteractionRequestModule>())
            count += request->objId == 5 && request->usedDescId == -1 ? 1 : 0;
        return count;
    }

    std::shared_ptr<QuestObjectDesc> desc;
};

TEST_F(QuestObjViewTest, OnlyTheCurrentStatesModelShowsAndAChangePlaysTheOldStatesExit) {
    QuestObjView* view = Spawn(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(*view), std::vector<std::string>{"Look2(Clone)"});
    EXPECT_EQ(Count("Fx"), 0);

    // The state message reaches the view by its fields' names.
    ObjView::Dispatch(protocol::QuestObjectStateUpdateResponseModule(5, 0), 5);
    EXPECT_EQ(Shown(*view), std::vector<std::string>{"Look0(Clone)"});
    // The effect comes from the state being left, 2, and not from the one being entered.
    EXPECT_EQ(Count("Fx2"), 1);

    // The current state again replays its exit.
    ObjView::Dispatch(protocol::QuestObjectStateUpdateResponseModule(5, 0), 5);
    EXPECT_EQ(Count("Fx0"), 1);
    EXPECT_EQ(view->currentStateIndex, 0);
}

TEST_F(QuestObjViewTest, StatesTheDescDoesNotHaveAreIgnored) {
    testing::LogCapture log;
    QuestObjView* view = Spawn(1);
    ASSERT_NE(view, nullptr);
    // Three states make 0 to 2 valid, so 3 is the first index past the end and -1 the first below.
    // Either one leaves the index and the shown model as they were.
    for (const int8_t bad : {int8_t{3}, int8_t{-1}}) {
        view->AttachedObjectResponseModule(5, bad);
        EXPECT_EQ(view->currentStateIndex, 1) << int{bad};
        EXPECT_EQ(Shown(*view), std::vector<std::string>{"Look1(Clone)"});
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no state 3 among 3"));
}

TEST_F(QuestObjViewTest, ADescWithFewerVisualsThanStatesKeepsTheStatesItCanShow) {
    desc->StateVisuals.pop_back();
    testing::LogCapture log;
    QuestObjView* view = Spawn(2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "CreateObjView.CreateStateModels(): stateDataList.Length != stateVisualsList.Length for "
                             "object buried chest id: 440001! -- stateDataList.Length: 3 stateVisualsList.Length: 2"));
    // The view gets a state for each complete pair, here two. Spawn state 2 then has no entry, so
    // no state is entered and the index stays at -1.
    EXPECT_EQ(view->viewStates.size(), 2u);
    EXPECT_EQ(view->currentStateIndex, -1);
    // A soft removal before any state has nothing to hide and still fades out.
    view->Remove(ObjView::SOFT_REMOVE);
    EXPECT_TRUE(view->IsSelfDestructionInProcess);
}

TEST_F(QuestObjViewTest, StatesThePlayerCannotTapAreNeitherMadeTappableNorWalkedTo) {
    // State 1 belongs to the companion and state 2 to the player, both without a collider. The
    // models of all states are checked on spawn, so state 2 is reported although the view starts
    // in state 1.
    desc->states[1].interactionType = InteractionTypes::Companion;
    desc->StateVisuals[1].Model = Model("Sniff", false);
    desc->StateVisuals[2].Model = Model("Hole", false);
    testing::LogCapture log;
    QuestObjView* view = Spawn(1);
    ASSERT_NE(view, nullptr);
    // Only the player's state without a collider is reported.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't make state Hole(Clone) from QuestObject "));
    EXPECT_FALSE(log.AnyContains("Can't make state Sniff"));
    view->OnTap();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Ignoring click for companion interaction type quest object"));

    view->Interact(nullptr);
    // Counted after both calls, so the single request also proves that OnTap sent none.
    EXPECT_EQ(Requests(), 1);
}

TEST_F(QuestObjViewTest, ASoftRemovalFadesOutThenDestroysAndAHardOneRemovesAtOnce) {
    QuestObjView* soft = Spawn(0, 5);
    QuestObjView* hard = Spawn(0, 6);
    ASSERT_NE(soft, nullptr);
    ASSERT_NE(hard, nullptr);
    // Handles turn false once their object is destroyed, whereas the raw pointers would dangle.
    const engine::Handle<QuestObjView> softHandle(soft);
    const engine::Handle<QuestObjView> hardHandle(hard);

    soft->Remove(ObjView::SOFT_REMOVE);
    // The fade runs on game time, whose step per frame is capped: frames of 0.1 s.
    const auto StepFrames = [this](double seconds) {
        // The 1e-9 absorbs rounding in the summed t, so that 0.6 s takes six frames and never a
        // seventh.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    };
    EXPECT_EQ(Count("Fx0"), 1);
    EXPECT_TRUE(soft->IsSelfDestructionInProcess);
    StepFrames(0.6);
    ASSERT_NE(soft->GetComponent<AlphaControl>(), nullptr);
    // Fully transparent after 0.6 s, still present at 1.1 s and gone by 1.7 s: the object outlives
    // its fade.
    EXPECT_FLOAT_EQ(soft->GetComponent<AlphaControl>()->AlphaScripted, 0.0f);
    EXPECT_TRUE(softHandle);
    StepFrames(0.5);
    EXPECT_TRUE(softHandle);
    StepFrames(0.6);
    EXPECT_FALSE(softHandle);

    hard->Remove(ObjView::HARD_REMOVE);
    Step();
    EXPECT_FALSE(hardHandle);
    // Still the one effect from the soft removal: a hard removal plays no exit.
    EXPECT_EQ(Count("Fx0"), 1);
}

TEST_F(QuestObjViewTest, TheRadiusAndIconModelComeFromTheStateVisuals) {
    // Three unit cubes: half of the largest size.
    EXPECT_FLOAT_EQ(desc->GetRadius(), 0.5f);
    QuestObjectDesc empty;
    empty.StateVisuals.resize(2);
    EXPECT_FLOAT_EQ(empty.GetRadius(), 0.0f);

    desc->StateIndexForUi = 1;
    EXPECT_EQ(desc->GetStateModelForUi(), &desc->StateVisuals[1].Model);
    // One past the last of three visuals, which gives null and an error instead of a read out of
    // range.
    desc->StateIndexForUi = 3;
    testing::LogCapture log;
    EXPECT_EQ(desc->GetStateModelForUi(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid StateIndexForUi value set for buried chest"));
}

}  // namespace
}  // namespace tolvan
