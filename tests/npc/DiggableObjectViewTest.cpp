// A diggable object shows the one state model the server's state names: an empty template
// shows nothing in its state, and a state outside the list hides every model until a valid
// one comes again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "npc/companions/DiggableObjectView.h"
#include "npc/records/DiggableDesc.h"
#include "client/ClientTypes.h"
#include "protocol/DiggableObjectSpawnModule.h"
#include "protocol/DiggableObjectStateUpdateResponseModule.h"
#include "support/LogCapture.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Feeds server states into a DiggableObjectView and checks which of its state models show, using
// bare named templates as models. The record lists four states and leaves index 1 empty. Models
// have to exist before one can show: OnSpawn or CreateStateModels makes them hidden, and a state
// sync, a state change or a direct set turns one on. Updates come in by direct call or through the
// view registry, which finds the view by object id.
engine::Template Model(const char* name) {
    return engine::Template::Parse(std::string(R"({"name": ")") + name + R"(", "components": []})");
}

class DiggableObjectViewTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        desc = std::make_shared<DiggableDesc>();
        desc->id = 520001;
        // The position in this list is the server's state number. The empty template keeps its
        // place, so "Dug" stays at 2 and "Empty" at 3.
        desc->stateModels = {Model("Buried"), engine::Template(), Model("Dug"), Model("Empty")};
        view = engine::GameObject::Create("Diggable")->AddComponent<DiggableObjectView>();
        view->ObjDesc = desc;
    }
    // Which state models show, by index; an empty template counts as hidden.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // The empty template leaves a null entry, so the pointer is tested before the model is
        // asked for its state.
        for (const auto& model : view->States()) shown.push_back(model && model->activeSelf());
        return shown;
    }

    std::shared_ptr<DiggableDesc> desc;
    DiggableObjectView* view = nullptr;
};

TEST_F(DiggableObjectViewTest, TheServersStatePicksTheModelThatShows) {
    protocol::DiggableObjectSpawnModule spawn;
    spawn.objId = 5;
    spawn.descId = desc->id;
    spawn.state = 2;
    view->OnSpawn(spawn);
    ASSERT_EQ(view->States().size(), 4u);
    EXPECT_FALSE(view->States()[1]) << "an empty template makes no model";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false})) << "hidden until the state sync";
    view->OnStateSync(spawn);
    EXPECT_EQ(view->CurrentStateIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));

    // The updates run in order on one view, starting from state 2. State 1 is valid, so the index
    // becomes 1 although nothing shows. With four models, 4 is the first state too high; it and -1
    // both give index -1, and 3 then shows its model again.
    const struct {
        int8_t state;
        int index;
        std::vector<bool> shown;
    } updates[] = {{1, 1, {false, false, false, false}},
                   {0, 0, {true, false, false, false}},
                   {4, -1, {false, false, false, false}},
                   {-1, -1, {false, false, false, false}},
                   {3, 3, {false, false, false, true}}};
    for (const auto& update : updates) {
        view->OnStateChange(5, update.state);
        EXPECT_EQ(view->CurrentStateIndex(), update.index) << static_cast<int>(update.state);
        EXPECT_EQ(Shown(), update.shown) << static_cast<int>(update.state);
    }
}

TEST_F(DiggableObjectViewTest, TheServersUpdateReachesTheViewByItsObjectId) {
    testing::LogCapture log;
    // Types and handlers have to be registered before the dispatch, which reaches the view only
    // through them and the id 5 it is registered under.
    RegisterClientTypes();
    FrontEnd::RegisterObjectViewHandlers();
    ObjViewRegistry::Instance().RegisterView(5, view);
    // This case skips OnSpawn, so the models are made by hand; without them there would be nothing
    // for state 3 to show.
    view->CreateStateModels();
    ObjView::Dispatch(protocol::DiggableObjectStateUpdateResponseModule(5, 3), 5);
    EXPECT_EQ(view->CurrentStateIndex(), 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "DiggableObjectStateUpdateResponseModule"));
    // The registry is global, so the view is taken out here and a later case cannot find it under
    // id 5.
    ObjViewRegistry::Instance().DestroyAllViews();
    Step();
}

// Indexes 7 and -2 lie outside the four models, and 1 is inside but has no model. Model 0 stays
// shown throughout: this call sets one model and does not hide the others, unlike a state change.
TEST_F(DiggableObjectViewTest, SettingAStateByIndexIgnoresIndexesOutsideTheModels) {
    view->CreateStateModels();
    view->SetStateActive(0, true);
    view->SetStateActive(7, true);
    view->SetStateActive(-2, true);
    view->SetStateActive(1, true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace tolvan
