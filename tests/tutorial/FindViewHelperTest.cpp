// The view a tutorial step points at for a quest: the closest view of the quest's desc (or
// of a construction site of it) to the first origin given, else to the own farmer; the
// earlier view in the registry on a tie; the last quick help's view when asked. Every miss
// is logged and gives none.

#include "tutorial/views/FindViewHelper.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "quests/QuickHelp.h"
#include "quests/conditions/ConditionRegistry.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

using engine::Vector3;

constexpr int32_t Bakery = 500;

// The fixture lays the views out so that each rule has one clear winner. The farmer at x = 18 is 2
// away from Near and 8 from Far and Twin; from the zero point the site is 1 away, Far and Twin 10,
// and Near 20.
class FindViewHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The miss texts name a condition by its registered class.
        RegisterConditionTypes();
        FrontEnd::Create(std::make_shared<VisualDB>());
        auto* me = Place<FarmerView>("Me", Vector3(18, 0, 0));
        Game::Me() = engine::Handle<FarmerView>(me);
        bakeryDesc = std::make_shared<ObjDesc>();
        bakeryDesc->id = Bakery;
        far = Register(1, Place<ObjView>("Far", Vector3(10, 0, 0)));
        near = Register(2, Place<ObjView>("Near", Vector3(20, 0, 0)));
        // Twin stands exactly where Far does and is registered after it, which makes the tie that
        // the earlier view has to win.
        twin = Register(3, Place<ObjView>("Twin", Vector3(10, 0, 0)));
        site = Register(4, Place<ConstructionSiteView>("Site", Vector3(0, 0, 1)));
        // A site is matched by the building it will become, not by an ObjDesc of its own, so the
        // loop below leaves it out.
        site->BuildingDescId = Bakery;
        for (ObjView* view : {far, near, twin}) view->ObjDesc = bakeryDesc;
        auto harvest = std::make_shared<ConditionItemPickup>();
        harvest->targetDescId = Bakery;
        quest.conditions.push_back(harvest);
    }
    void TearDown() override {
        // The view registry and the last quick help id are shared by the whole process, so both
        // are put back, the views while they still exist.
        for (int32_t id : {1, 2, 3, 4}) ObjViewRegistry::Instance().UnregisterView(id);
        QuickHelp::LastQuickHelpViewId = -1;
        EngineTest::TearDown();
        testing::TestIsolation::ResetProcessState();
    }
    template <class T>
    static T* Place(const char* name, Vector3 at) {
        auto* view = engine::GameObject::Create(name)->AddComponent<T>();
        view->transform()->SetPosition(at);
        return view;
    }
    template <class T>
    static T* Register(int32_t id, T* view) {
        ObjViewRegistry::Instance().RegisterView(id, engine::Handle<ObjView>(view));
        return view;
    }

    std::shared_ptr<ObjDesc> bakeryDesc;
    QuestDesc quest;
    ObjView* far = nullptr;
    ObjView* near = nullptr;
    ObjView* twin = nullptr;
    ConstructionSiteView* site = nullptr;
};

TEST_F(FindViewHelperTest, TheClosestViewOfTheQuestsDescToTheFirstOriginOrTheFarmerWins) {
    // In the tie case Far and Twin are both 0 away from the first origin. Near is 0 away from the
    // second, which must not count. With sites left out, the zero point falls back from the site
    // at 1 to Far at 10, again ahead of Twin.
    const struct {
        const char* what;
        std::vector<Vector3> origins;
        bool ignoreSites;
        ObjView* expected;
    } cases[] = {
        {"the own farmer without origins", {}, true, near},
        {"only the first origin counts, the earlier on a tie", {Vector3(10, 0, 0), Vector3(20, 0, 0)}, true, far},
        {"a construction site of the desc", {Vector3(0, 0, 0)}, false, site},
        {"construction sites left out", {Vector3(0, 0, 0)}, true, far},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An override of -1 means none, so the desc id comes from the quest's first condition.
        EXPECT_EQ(FindViewHelper::FindClosestView(false, -1, &quest, c.origins, c.ignoreSites), c.expected);
    }
    EXPECT_EQ(FindViewHelper::FindClosestView(false, Bakery, nullptr, {}, true), near) << "the override needs no quest";
}

TEST_F(FindViewHelperTest, EveryMissIsLoggedAndGivesNone) {
    QuestDesc talk;
    talk.conditions.push_back(std::make_shared<ConditionTextOnly>());
    // The first row passes a quest that could be resolved, so it also shows that a missing quick
    // help view does not fall back to the quest. In the last row the override 777 is used although
    // the quest targets 500.
    const struct {
        bool fromQuickHelp;
        int32_t overrideDescId;
        const QuestDesc* quest;
        const char* logged;
    } cases[] = {
        {true, -1, &quest, "ShowArrowOnObjectAddonElement: useViewIdFromLastQuickHelp set, but no view-id set?"},
        {false, -1, &talk,
         "ShowArrowOnObjectAddonElement: First condition is not of type with descId (does not setup "
         "'conditiondescid0'). Cannot extract target descId! Type: ConditionTextOnly"},
        {false, 777, &quest,
         "ShowArrowOnObjectAddonElement (Or another caller to FindClosestView): Did not find any view of type: 777"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row keeps one row's error from satisfying the next.
        testing::LogCapture log;
        EXPECT_EQ(FindViewHelper::FindClosestView(c.fromQuickHelp, c.overrideDescId, c.quest, {}, false), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged)) << c.logged;
    }
}

TEST_F(FindViewHelperTest, TheLastQuickHelpsViewIsTakenAsItIs) {
    QuickHelp::LastQuickHelpViewId = 3;
    // The override and the origin at x = 20 would both lead to Near, so getting Twin shows that
    // neither is looked at. The same holds for a miss: id 9 gives none, although the bakery has
    // views.
    EXPECT_EQ(FindViewHelper::FindClosestView(true, Bakery, &quest, {Vector3(20, 0, 0)}, false), twin);
    QuickHelp::LastQuickHelpViewId = 9;
    EXPECT_EQ(FindViewHelper::FindClosestView(true, Bakery, &quest, {}, false), nullptr) << "no view of that id";
}

}  // namespace
}  // namespace tolvan
