// The server's objects become views: spawn, update and remove modules through the
// dispatcher, the factory's choices, the registry's queries, and the scene change.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "avatars/records/ActorDesc.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/AttachedObjectResponseModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "protocol/TeleportResponseModule.h"
#include "support/LogCapture.h"
#include "support/RegisteredRecordsOnly.h"
#include "world/views/EmptyView.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/InteractiveObjectView.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/QuestObjView.h"
#include "world/records/SceneDesc.h"

namespace tolvan {
namespace {

// Sends spawn, teleport, attach and remove modules through the dispatcher, as if the server had
// sent them, and looks at the views that result. A spawn's desc id picks a record from the design
// database, the record decides the view class and model, and the new view is then found by its
// object id in the registry and listed in Game::ViewsInScene. Database, registry and scene list
// are shared by the whole process, so the records are registered once for the suite and the views
// are cleared after each test. Removal takes a view out of the registry at once, but its object
// lives until the frame ends, so tests run a frame before asking whether it is gone.
constexpr int32_t kTree = 380001;
constexpr int32_t kWell = 380005;
// Its record names a view class that does not exist, so spawning it must leave nothing behind.
constexpr int32_t kPlot = 380009;
constexpr int32_t kScene = 60001;
constexpr int32_t kParcel = 380012;

// Builds a record without registering it. With no model given, Model stays unset, and the view's
// object is then an empty one named after the record.
std::shared_ptr<SpawnableObjectDesc> Spawnable(int32_t id, const std::string& name, const std::string& viewType,
                                               nlohmann::json model = nullptr) {
    auto desc = std::make_shared<SpawnableObjectDesc>();
    desc->id = id;
    desc->name = name;
    desc->viewType = viewType;
    desc->radius = 0.5f;
    desc->InteractionKeepDistance = 0.25f;
    if (!model.is_null()) desc->Model = engine::Template(std::move(model));
    return desc;
}

// Turned by 90 degrees about y and at scale 1, so that a test can tell an applied rotation from
// the default. Tests that need other values change the returned module before sending it.
protocol::SpawnableObjectSpawnModule SpawnAt(int32_t objId, int32_t descId, float x, float z) {
    protocol::SpawnableObjectSpawnModule spawn;
    spawn.objId = objId;
    spawn.descId = descId;
    spawn.position = protocol::Vector3fModule(x, 0.0f, z);
    spawn.rotation = protocol::Vector3fModule(0.0f, 90.0f, 0.0f);
    spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    return spawn;
}

class ObjViewFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClientTypes();
        // Another suite in the same process may already have created the front end, in which case
        // its database is used.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        db.Register(Spawnable(kTree, "tree", "Tolvan.EmptyView",
                              nlohmann::json::parse(R"({"name": "Tree", "children": [{"name": "Trunk"}]})")));
        db.Register(Spawnable(kWell, "well", "Tolvan.InteractiveObjectView"));
        db.Register(Spawnable(kPlot, "plot", "Tolvan.NotYetBuiltView"));
        // No view type is set on this record here; spawning it is still expected to give a
        // QuestObjView.
        auto parcel = std::make_shared<QuestObjectDesc>();
        parcel->id = kParcel;
        parcel->name = "parcel";
        parcel->ObjAttachParams.JustPutOnGround = true;
        db.Register(parcel);
        auto scene = std::make_shared<SceneDesc>();
        scene->id = kScene;
        scene->name = "farm_scene";
        db.Register(scene);
    }
    // The views are destroyed first, then a frame lets their objects really go, and only then is
    // the scene list emptied. Without the frame, objects of one test would still be there when the
    // next one starts.
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
        Game::ViewsInScene().clear();
        // Missing view classes are reported once a process; each case expects its report.
        ObjViewFactory::ForgetReportedViewClasses();
    }

    // The module is handled before this returns, which is why the tests can look at the views on
    // the next line.
    static void Process(const protocol::IModule& module) { TolvanDispatcher::Instance()->ProcessModule(module); }
    // Gives null for an unknown id. The pointer does not keep the view alive, so it must not be
    // used once a frame has run after the removal.
    static ObjView* View(int32_t objId) { return ObjViewRegistry::Instance().GetView(objId).Get(); }

    engine::Player player;
    // The records come from Register above, not from an index.
    tolvan::testing::RegisteredRecordsOnly registeredOnly;
    tolvan::testing::LogCapture log;
};

TEST_F(ObjViewFactoryTest, AScriptedStreamCreatesUpdatesAndDestroysViews) {
    Process(SpawnAt(10, kTree, 2.0f, 3.0f));
    Process(SpawnAt(11, kWell, -1.0f, 4.0f));
    ObjView* tree = View(10);
    ASSERT_NE(tree, nullptr);
    // An exact match, since a class derived from EmptyView would pass a plain cast.
    EXPECT_TRUE(tree->IsExactly<EmptyView>());
    EXPECT_EQ(tree->ObjectId, 10);
    EXPECT_EQ(tree->ObjDesc->id, kTree);
    // The desc's model was instantiated, and the spawn placed it.
    EXPECT_EQ(tree->gameObject()->name(), "Tree(Clone)");
    EXPECT_EQ(tree->Position(), engine::Vector3(2.0f, 0.0f, 3.0f));
    EXPECT_NEAR(tree->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // The view takes this distance from its record, where Spawnable set it to 0.25.
    EXPECT_FLOAT_EQ(static_cast<SpawnableObjectView*>(tree)->InteractionKeepDistance, 0.25f);
    // A desc without a model gets an empty object named like the desc.
    ASSERT_NE(View(11), nullptr);
    EXPECT_EQ(View(11)->gameObject()->name(), "well");
    EXPECT_EQ(Game::ViewsInScene().size(), 2u);

    // Parameters are bound by field name.
    Process(protocol::TeleportResponseModule(11, protocol::Vector3fModule(5.0f, 0.0f, -2.0f)));
    EXPECT_EQ(View(11)->Position(), engine::Vector3(5.0f, 0.0f, -2.0f));

    Process(protocol::ObjectRemoveModule(10, protocol::ObjectRemoveModule::Reason::SOFT_REMOVE));
    EXPECT_EQ(View(10), nullptr);
    EXPECT_EQ(Game::ViewsInScene().size(), 1u);
    // The raw pointer may still be wrapped here because the object lasts until the frame ends;
    // afterwards only the handle can be asked.
    const engine::Handle<ObjView> removed(tree);
    EXPECT_TRUE(removed.Exists()) << "destroyed only at the end of the frame";
    player.RunFrames(1);
    EXPECT_FALSE(removed.Exists());
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
}

// A plain spawnable view has no production loop: asking is an error and gets 0. Its
// animator is found once it is there, and kept.
TEST_F(ObjViewFactoryTest, APlainSpawnableViewHasNoProductionLoopAndFindsItsAnimatorLate) {
    Process(SpawnAt(50, kWell, 0.0f, 0.0f));
    auto* well = dynamic_cast<SpawnableObjectView*>(View(50));
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->GetProductionLoopClipLength(), 0.0f);
    EXPECT_EQ(well->GetProductionLoopClipLayer(), 0);
    // One message for each of the two calls, the length and the layer.
    EXPECT_EQ(log.Messages(engine::LogType::Error), (std::vector<std::string>{"Please override this.",
                                                                              "Please override this."}));
    // A search that finds nothing must not be remembered, or the animator added below would never
    // be seen.
    EXPECT_EQ(well->GetAnimator(), nullptr);
    engine::Animator* added = well->gameObject()->AddComponent<engine::Animator>();
    EXPECT_EQ(well->GetAnimator(), added);
    EXPECT_EQ(well->GetAnimator(), added);
}

TEST_F(ObjViewFactoryTest, BadInputIsLoggedAndTheRestGoesOn) {
    // No record has this id, so the spawn ends with an error and no view.
    Process(SpawnAt(20, 999999, 0.0f, 0.0f));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not find object with descId '999999' in DesignDb for spawnModuleType "
                             "SpawnableObjectSpawnModule"));
    Process(protocol::TeleportResponseModule(404, protocol::Vector3fModule(1.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "but object is null with id 404"));
    Process(protocol::ObjectRemoveModule(405, protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "A view has been destroyed, but not properly unregistered! Skipping destroy..."));
    // After three refused modules a good one is still carried out.
    Process(SpawnAt(21, kTree, 0.0f, 0.0f));
    EXPECT_NE(View(21), nullptr);
}

TEST_F(ObjViewFactoryTest, AViewClassNotBuiltYetIsReportedOncePerClassAndSkipped) {
    Process(SpawnAt(30, kPlot, 0.0f, 0.0f));
    Process(SpawnAt(31, kPlot, 1.0f, 0.0f));
    EXPECT_EQ(View(30), nullptr);
    EXPECT_EQ(View(31), nullptr);
    // Two spawns but one message, because reports are kept by class name; TearDown forgets them so
    // that this count does not depend on the test order.
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u) << log.Output();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No view class 'Tolvan.NotYetBuiltView'"));
    // A record without a model would give its object the name "plot", so this search would find a
    // leftover.
    EXPECT_EQ(engine::GameObject::Find("plot"), nullptr) << "no object is left behind";
}

TEST_F(ObjViewFactoryTest, ASceneRecordWithoutViewClassIsReported) {
    // The plain spawn module, as a scene record is not a spawnable one; it has no view class to
    // name, hence the 'none' in the message.
    protocol::ObjectSpawnModule spawn;
    spawn.objId = 40;
    spawn.descId = kScene;
    Process(spawn);
    EXPECT_EQ(View(40), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No view class 'none'"));
}

// A second spawn of a live id is a state sync of the view it has, whatever its desc; the
// differing desc is logged so a server mistake shows.
TEST_F(ObjViewFactoryTest, ASecondSpawnOfALiveIdSyncsTheViewItHas) {
    Process(SpawnAt(50, kTree, 0.0f, 0.0f));
    ObjView* first = View(50);
    Process(SpawnAt(50, kWell, 7.0f, 7.0f));
    EXPECT_EQ(View(50), first);
    // The view keeps the record it was made from; the second spawn does not turn the tree into a
    // well.
    EXPECT_EQ(first->ObjDesc->id, kTree);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Spawn of object 50 names desc 380005 but its view shows desc "
                             "380001"));
    // The sync must not enter the same view in the scene list a second time.
    EXPECT_EQ(Game::ViewsInScene().size(), 1u);
}

TEST_F(ObjViewFactoryTest, EmptyPlacementRecordsKeepTheCurrentValues) {
    protocol::SpawnableObjectSpawnModule spawn = SpawnAt(60, kTree, 4.0f, 4.0f);
    // Assigning nullptr makes the module's record empty, which is different from a record of
    // zeros. Position stays filled, to show that each part is judged on its own.
    spawn.rotation = nullptr;
    spawn.scale = nullptr;
    Process(spawn);
    ASSERT_NE(View(60), nullptr);
    EXPECT_EQ(View(60)->Position(), engine::Vector3(4.0f, 0.0f, 4.0f));
    EXPECT_EQ(View(60)->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the spawn's rotation is empty"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the spawn's scale is empty"));
}

TEST_F(ObjViewFactoryTest, AZeroScaleKeepsTheModelsScaleButScalesTheObstacle) {
    // This record stays out of the database and is handed to the factory directly, so it cannot
    // affect the other tests. The model brings a scale of 2 and an obstacle of size (1, 2, 3).
    auto desc = Spawnable(kTree + 100, "crate", "Tolvan.EmptyView",
                          nlohmann::json::parse(R"({"name": "Crate", "transform": {"scale": [2, 2, 2]},
                              "components": [{"$type": "Engine.NavMeshObstacle", "shape": 1, "size": [1, 2, 3]}]})"));
    protocol::SpawnableObjectSpawnModule spawn = SpawnAt(70, desc->id, 0.0f, 0.0f);
    // Two zero components are enough here: the object keeps its model's scale, and the 5 in z is
    // not applied to it either.
    spawn.scale = protocol::Vector3fModule(0.0f, 0.0f, 5.0f);
    ObjView* view = ObjViewFactory::CreateView(desc, 70, spawn).Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    // Each side is multiplied by the spawn's scale, not by the model's: 1 x 0, 2 x 0 and 3 x 5
    // give (0, 0, 15).
    EXPECT_EQ(view->GetComponent<engine::NavMeshObstacle>()->size, engine::Vector3(0.0f, 0.0f, 15.0f));
}

TEST_F(ObjViewFactoryTest, TheRegistryAnswersByIdClassDescAndRange) {
    ObjViewRegistry& registry = ObjViewRegistry::Instance();
    Process(SpawnAt(1, kTree, 0.0f, 0.0f));
    Process(SpawnAt(2, kTree, 3.0f, 0.0f));
    Process(SpawnAt(3, kWell, 0.0f, 4.0f));
    EXPECT_TRUE(registry.GetView<EmptyView>(1));
    // The id exists but its view has another class, so the typed query gives an empty handle.
    EXPECT_FALSE(registry.GetView<InteractiveObjectView>(1));
    EXPECT_TRUE(registry.HasViewOfType<InteractiveObjectView>());
    EXPECT_FALSE(registry.HasViewOfType<FarmerView>());
    // Both view classes count here, as the query accepts derived classes.
    EXPECT_EQ(registry.GetViews<SpawnableObjectView>().size(), 3u);
    EXPECT_EQ(registry.GetViewsWithDescId<ObjView>(kTree).size(), 2u);
    // The bound is included: the view at distance 3 is within range 3.
    const auto near = registry.GetViewsInRange<ObjView>(engine::Vector3(0.0f, 0.0f, 0.0f), 3.0f);
    // The trees are at distances 0 and 3 and the well at 4, so the well alone is left out.
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[1]->ObjectId, 2);
    EXPECT_EQ(registry.CountByViewClass(), "EmptyView 2, InteractiveObjectView 1");

    // A registered id keeps its first view.
    engine::GameObject* other = engine::GameObject::Create("other");
    auto* stray = other->AddComponent<EmptyView>();
    // Id 1 is taken, so the call is refused and the stray view keeps its unregistered id of -1.
    registry.RegisterView(1, stray);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Duplicate id: 1"));
    EXPECT_EQ(stray->ObjectId, -1);
    EXPECT_EQ(registry.GetView(1)->gameObject()->name(), "Tree(Clone)");
    // The stray is not in the registry, so TearDown would not reach it; it is destroyed here at
    // once.
    engine::Object::DestroyImmediate(other);

    // Two at the same distance: the first wins.
    const auto spawnables = registry.GetViews<SpawnableObjectView>();
    // The point is 1.5 from both trees and about 4.3 from the well, so the two trees tie and their
    // order in the list decides.
    EXPECT_EQ(SpawnableObjectView::FindClosestView(engine::Vector3(1.5f, 0.0f, 0.0f), spawnables)->ObjectId, 1);
    // With no views to choose from the result is an empty handle.
    EXPECT_FALSE(SpawnableObjectView::FindClosestView(engine::Vector3(), {}));
}

TEST_F(ObjViewFactoryTest, ASceneChangeDestroysEveryView) {
    // Clearing an empty registry must be silent at every log level, not just free of errors.
    ObjViewRegistry::Instance().DestroyAllViews();
    EXPECT_TRUE(log.Entries().empty());
    // Odd ids become trees and even ones wells, so the change has both view classes to remove.
    for (int32_t id = 1; id <= 5; ++id) Process(SpawnAt(id, id % 2 ? kTree : kWell, 0.0f, 0.0f));
    std::vector<engine::Handle<ObjView>> views;
    // Handles are collected beforehand, because the registry can no longer name the views once it
    // has been cleared.
    for (const auto& [id, view] : ObjViewRegistry::Instance()) views.push_back(view);
    ObjViewRegistry::Instance().DestroyAllViews();
    player.RunFrames(1);
    EXPECT_EQ(ObjViewRegistry::Instance().size(), 0u);
    EXPECT_FALSE(ObjViewRegistry::Instance().HasViewOfType<ObjView>());
    EXPECT_TRUE(Game::ViewsInScene().empty());
    for (const auto& view : views) EXPECT_FALSE(view.Exists());
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
}

// A view that notes, as it is removed, which views the scene's list and the registry still
// hold.
class RemovalProbeView : public EmptyView {
public:
    // Takes a snapshot in the middle of the clearing: what the two shared lists hold at this
    // moment cannot be seen from outside once DestroyAllViews has returned.
    void OnRemove() override {
        Seen seen{ObjectId, {}, {}};
        for (const engine::Handle<ObjView>& view : Game::ViewsInScene()) seen.listed.push_back(view->ObjectId);
        for (const auto& [id, view] : ObjViewRegistry::Instance()) seen.registered.push_back(id);
        removals().push_back(seen);
    }
    // Both lists are kept in the order they are walked, so a comparison checks the order as well
    // as the contents.
    struct Seen {
        int32_t id;
        std::vector<int32_t> listed;
        std::vector<int32_t> registered;
        bool operator==(const Seen&) const = default;
    };
    // Held outside the views, since they are destroyed before the test reads the notes. It lasts
    // for the whole process, so the test empties it before and after use.
    static std::vector<Seen>& removals() {
        static std::vector<Seen> seen;
        return seen;
    }
};

// The scene change removes by id, each view after it has left both the scene's list and the
// registry, while the views after it are still in both.
TEST_F(ObjViewFactoryTest, ASceneChangeRemovesByIdAndEachRemovalSeesOnlyTheViewsStillToGo) {
    using Seen = RemovalProbeView::Seen;
    RemovalProbeView::removals().clear();
    // Spawned in another order than their ids.
    for (int32_t id : {5, 1, 3}) {
        // Made by hand because no record names the probe class; registering gives the view its id,
        // which OnRemove then notes.
        engine::GameObject* object = engine::GameObject::Create("probe");
        auto* view = object->AddComponent<RemovalProbeView>();
        ObjViewRegistry::Instance().RegisterView(id, engine::Handle<ObjView>(view));
        view->OnSpawn(SpawnAt(id, kTree, 0.0f, 0.0f));
    }
    ObjViewRegistry::Instance().DestroyAllViews();
    // The removals come as 1, 3, 5. View 1 sees 5 and 3 in the scene list, which keeps the spawn
    // order, and 3 and 5 in the registry, which goes by id. View 3 then sees only 5, and view 5
    // sees nothing.
    EXPECT_EQ(RemovalProbeView::removals(),
              (std::vector<Seen>{{1, {5, 3}, {3, 5}}, {3, {5}, {5}}, {5, {}, {}}}));
    EXPECT_TRUE(Game::ViewsInScene().empty());
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
    RemovalProbeView::removals().clear();
}

// The server attaches a quest object to another object: the quest object sits on it by its
// record's attachment parameters, and each view knows the other.
TEST_F(ObjViewFactoryTest, AQuestObjectAttachedToAnObjectSitsOnItAndBothKnowIt) {
    // The two start well apart, so the parcel can only end up at the tree through the attachment.
    Process(SpawnAt(10, kTree, 2.0f, 3.0f));
    Process(SpawnAt(30, kParcel, -4.0f, 0.0f));
    auto* tree = static_cast<SpawnableObjectView*>(View(10));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(View(30) != nullptr && View(30)->IsExactly<QuestObjView>());
    auto* parcel = static_cast<QuestObjView*>(View(30));
    // The first id is the object attached to, the second the quest object.
    Process(protocol::AttachedObjectResponseModule(10, 30));
    EXPECT_EQ(tree->AttachedQuestObject.Get(), parcel);
    EXPECT_EQ(parcel->AttachmentParent.Get(), tree);
    EXPECT_TRUE(parcel->transform()->IsChildOf(tree->transform()));
    // The parcel's record sets JustPutOnGround, so it takes the tree's place exactly, with no
    // offset.
    EXPECT_EQ(parcel->Position(), engine::Vector3(2.0f, 0.0f, 3.0f)) << "put on the ground at the tree";

    // Here the tree is named as its own quest object; it exists but is no QuestObjView, so the
    // request is refused before the present link is touched.
    Process(protocol::AttachedObjectResponseModule(10, 10));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "but no QuestObjView with the id 10 could be found"));
    EXPECT_EQ(tree->AttachedQuestObject.Get(), parcel) << "a refused attachment changes nothing";
}

}  // namespace
}  // namespace tolvan
