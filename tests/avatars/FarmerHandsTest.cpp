// What a farmer has in its hands on the farm of the app package: the model of the tool it
// holds, hung at its right-hand joint or at the model's root; a tool shown only while it is
// used; and the fishing rod the server's fishing activity puts there, for the own farmer and
// for another player's, until the fishing ends and the hands are free again.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/FarmersOnTheFarm.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/IFishingBehaviour.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/IToolAddOn.h"
#include "protocol/FishingActivityModule.h"
#include "protocol/FollowPathActivityModule.h"
#include "protocol/ToolSwitchRequestModule.h"
#include "protocol/ToolUpgradeResponseModule.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"
#include "world/visual/VisualRecords.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace tolvan {
namespace {

using nlohmann::json;

// Drives farmers through tool switches, state changes and server activities, then checks the tool
// model, the fishing behaviour, the animator controller and the requests sent. SetUp registers
// four tools whose models come from an in-memory bundle, and a pond that fishing activities name
// by its object id. Tests call the view directly or send modules through ObjView::Dispatch, then
// run frames where the effect comes later. The design database, asset manager and view registry
// are shared singletons, so the fixture takes its tools and bundles out again after each test.
constexpr int64_t kMyId = testing::FarmersOnTheFarm::kMyId;
constexpr int32_t kHands = 40001;
constexpr int32_t kAxe = 40002;
constexpr int32_t kHat = 40003;
constexpr int32_t kRod = 40031;
constexpr int32_t kSpotId = 90;
constexpr const char* kBundle = "test/tool-models";

// The line a rod carries while it is cast.
class RodLine : public engine::Component, public IToolAddOn {
public:
    // Counts each call before the component goes, so a test can tell a removal asked for through
    // the add-on interface from the model simply being destroyed.
    void Destroy() override {
        ++removals;
        engine::Object::Destroy(this);
    }
    // Static, so the count can still be read once the component is gone; SetUp sets it back to
    // zero.
    static inline int removals = 0;
};

// An empty model leaves the reference unset, which is how the bare hands come to have nothing to
// show. With an empty name the instance keeps its template's name plus "(Clone)".
std::shared_ptr<ToolDesc> Tool(int32_t id, ToolType type, const std::string& model, ToolParent parent,
                               const std::string& name, bool onlyWhenUsed) {
    auto tool = std::make_shared<ToolDesc>();
    tool->id = id;
    tool->toolType = type;
    if (!model.empty()) tool->Model = engine::AssetRef{kBundle, model};
    tool->ToolParent = parent;
    tool->CustomInstantiationName = name;
    tool->OnlyShowWhenUsed = onlyWhenUsed;
    return tool;
}

// The smallest template that can be instantiated: a named object without children or components.
// "AxeModel" therefore shows up in the hand as "AxeModel(Clone)".
json ModelAsset(const std::string& name) {
    return {{"$type", "Tolvan.TemplateAsset"}, {"Template", {{"name", name}}}};
}

class FarmerHandsTest : public testing::FarmersOnTheFarm {
protected:
    void SetUp() override {
        FarmersOnTheFarm::SetUp();
        // SetUp runs for each test, but the static's initializer runs once per process, so the
        // type is registered a single time.
        static const bool registered = [] {
            engine::TypeRegistry::Register<RodLine>("Tests.RodLine").Base<engine::Component>();
            return true;
        }();
        (void)registered;
        RodLine::removals = 0;
        // The joint sits two levels down, under Body, so a search of the root's direct children
        // alone would not find it.
        desc->Model = engine::Template(json{{"name", "Farmer"},
                                            {"children", {{{"name", "Body"}, {"children", {{{"name", "axe_jnt"}}}}}}}});
        AssetManager::Instance().ClearBundles();
        auto bundle = std::make_shared<engine::MemoryAssetBundle>(kBundle);
        bundle->Add("Axe.asset", ModelAsset("AxeModel"));
        bundle->Add("Hat.asset", ModelAsset("HatModel"));
        bundle->Add("Rod.asset", ModelAsset("RodModel"));
        AssetManager::Instance().AddBundle(bundle);
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // The hat is the one tool hung at the model's root, and the rod the one shown only in use;
        // the tests rely on these two exceptions.
        for (const auto& tool : {Tool(kHands, ToolType::HANDS, "", ToolParent::ToolSocket, "", false),
                                 Tool(kAxe, ToolType::AXE, "Axe.asset", ToolParent::ToolSocket, "", false),
                                 Tool(kHat, ToolType::NET, "Hat.asset", ToolParent::Model, "Hat", false),
                                 Tool(kRod, ToolType::FISHING_ROD, "Rod.asset", ToolParent::ToolSocket, "", true)})
            db.Register(tool);
        spot = engine::GameObject::Create("Pond");
        // From the origin the pond is 5 units away (a 3-4-5 triangle), so a farmer there that
        // faces it looks along (0.8, 0, 0.6).
        spot->transform()->SetPosition(engine::Vector3(4.0f, 0.0f, 3.0f));
        ObjView* view = spot->AddComponent<ObjView>();
        view->ObjectId = kSpotId;
        ObjViewRegistry::Instance().RegisterView(kSpotId, view);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(spot);
        FarmersOnTheFarm::TearDown();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // Goes by id, so it also removes the axe and rod that the animation test registers in
        // place of these.
        for (const int32_t id : {kHands, kAxe, kHat, kRod}) db.Unregister(id);
        AssetManager::Instance().ClearBundles();
    }

    // Gives "" both without a tool and for a tool without a parent, which lets the bare hands
    // share the table of cases with the other tools.
    static std::string ParentName(const FarmerView& farmer) {
        const engine::GameObject* tool = farmer.CurrentToolGameObject.Get();
        const engine::GameObject* parent = tool != nullptr ? tool->ParentObject() : nullptr;
        return parent != nullptr ? parent->name() : "";
    }
    static engine::Component* Fishing(const FarmerView& farmer, const char* kind) {
        return farmer.gameObject()->GetComponent(kind);
    }
    // Counts by interface, so own and other behaviours both count and a leftover of either kind
    // would show.
    static int FishingBehaviours(const FarmerView& farmer) {
        int count = 0;
        for (const auto& component : farmer.gameObject()->components())
            if (dynamic_cast<IFishingBehaviour*>(component.get()) != nullptr) ++count;
        return count;
    }
    // Keeps the order of sending and any repeats, so comparing with a one-element list also proves
    // that nothing else was requested.
    std::vector<int32_t> ToolRequests() const {
        std::vector<int32_t> ids;
        for (const auto* request : sender.Sent<protocol::ToolSwitchRequestModule>()) ids.push_back(request->descId);
        return ids;
    }

    engine::GameObject* spot = nullptr;
};

TEST_F(FarmerHandsTest, AToolsModelHangsWhereTheToolSaysAndTheOneBeforeIsGone) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    struct Case {
        int32_t tool;
        const char* model;   // "" for none; an instance is named after its template
        const char* parent;  // the object the model hangs under
    };
    // In order: each switch starts from the tool the one before left in the hand.
    const Case cases[] = {
        {kAxe, "AxeModel(Clone)", "axe_jnt"},
        {kHat, "Hat", "Farmer(Clone)"},  // at the model's root, under the tool's own name
        {kHands, "", ""},
        {kAxe, "AxeModel(Clone)", "axe_jnt"},
    };
    // Empty at first, so the check for a destroyed predecessor holds trivially in the first round
    // and has meaning from the second on.
    engine::Handle<engine::GameObject> before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        me->SwitchToolVisuals(c.tool);
        // Gives the old model's destruction a frame to take effect before the handle is checked.
        player.RunFrames(1);
        EXPECT_FALSE(before.Exists()) << "the model of the tool before is destroyed";
        const engine::GameObject* model = me->CurrentToolGameObject.Get();
        EXPECT_EQ(model != nullptr ? model->name() : "", c.model);
        EXPECT_EQ(ParentName(*me), c.parent);
        before = me->CurrentToolGameObject;
    }
}

TEST_F(FarmerHandsTest, WithoutAHandJointTheToolIsHeldButItsModelIsNotMade) {
    // Has to come before Spawn, which builds the farmer from this description; the template has no
    // axe_jnt anywhere.
    desc->Model = engine::Template(json{{"name", "Farmer"}});
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    me->SwitchToolVisuals(kAxe);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SwitchToolMesh(): Didn't find tool socket"));
    // The switch still counts although the model could not be hung: the tool type changes and only
    // the visual is left out.
    EXPECT_EQ(me->CurrentToolType, ToolType::AXE);
    EXPECT_FALSE(me->CurrentToolGameObject.Exists());
}

TEST_F(FarmerHandsTest, AToolShownOnlyInUseShowsWhileWorkingAndLosesItsAddOnAfter) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    me->SwitchToolVisuals(kRod);
    engine::GameObject* rod = me->CurrentToolGameObject.Get();
    ASSERT_NE(rod, nullptr);
    rod->AddComponent<RodLine>();
    struct Case {
        ActorState state;
        bool shown;
        // A running total since SetUp, not a count per row, so the last row expects 1 again rather
        // than 0.
        int removals;
    };
    const Case cases[] = {
        {ActorState::InteractingWithObject, true, 0},
        {ActorState::Idle, false, 1},
        {ActorState::Walking, false, 1},  // the add-on is gone already
    };
    for (const Case& c : cases) {
        me->SetState(c.state);
        player.RunFrames(1);
        EXPECT_EQ(rod->activeSelf(), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(RodLine::removals, c.removals) << static_cast<int>(c.state);
    }
}

TEST_F(FarmerHandsTest, TheOwnFarmerFishesWithTheRodUntilTheLineIsInAndThenTellsItsHandsAreFree) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    // Starts with another tool in hand, so the rod has to replace something when fishing begins.
    me->SwitchToolVisuals(kAxe);

    // Object 91 has no registered view, so the activity is refused with an error and no behaviour
    // is added.
    ObjView::Dispatch(protocol::FishingActivityModule(1, kSpotId + 1), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Tried to start fishing activity with objId=91, but this obj is NULL"));
    EXPECT_EQ(Fishing(*me, FarmerView::OwnFishingBehaviourType), nullptr);

    ObjView::Dispatch(protocol::FishingActivityModule(1, kSpotId), 1);
    // Sent without a frame in between, so the first behaviour must already be off the farmer when
    // the components are counted.
    ObjView::Dispatch(protocol::FishingActivityModule(1, kSpotId), 1);
    EXPECT_EQ(FishingBehaviours(*me), 1) << "a second activity replaces the first behaviour";
    auto* fishing = dynamic_cast<IFishingBehaviour*>(Fishing(*me, FarmerView::OwnFishingBehaviourType));
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(Fishing(*me, FarmerView::OtherFishingBehaviourType), nullptr);
    EXPECT_TRUE(me->GetMovement()->IsFishing);
    EXPECT_EQ(me->CurrentToolDesc->id, kRod);
    ASSERT_TRUE(me->CurrentToolGameObject.Exists());
    EXPECT_FALSE(me->CurrentToolGameObject->activeSelf()) << "the rod is taken up out of sight";
    player.RunFrames(2);
    EXPECT_TRUE(me->CurrentToolGameObject->activeSelf());
    player.RunFrames(30);  // the 0.1 s turn
    // The direction from the origin to the pond, (4, 0, 3) / 5 = (0.8, 0, 0.6), with a small
    // tolerance for where the turn ends.
    const engine::Vector3 facing = me->transform()->forward();
    EXPECT_NEAR(facing.x, 0.8f, 0.02f);
    EXPECT_NEAR(facing.z, 0.6f, 0.02f);

    // The argument is the time left in seconds: after 10 frames the 0.5 s are not yet over, after
    // 20 they are.
    fishing->FinishFishingBehaviour(0.5f);
    player.RunFrames(10);
    EXPECT_TRUE(me->GetMovement()->IsFishing) << "the line is still coming in";
    player.RunFrames(10);
    EXPECT_FALSE(me->GetMovement()->IsFishing);
    EXPECT_EQ(me->CurrentToolDesc->id, kHands);
    // Exactly one request, for the free hands; neither the switch to the axe nor taking up the rod
    // told the server anything.
    EXPECT_EQ(ToolRequests(), std::vector<int32_t>{kHands});
    EXPECT_EQ(Fishing(*me, FarmerView::OwnFishingBehaviourType), nullptr);
}

TEST_F(FarmerHandsTest, AnotherFarmerFishesFacingTheSpotAndStopsWhenItWalksOnWithoutTellingTheServer) {
    // The own farmer stands by so that the test can show that another farmer's activity leaves it
    // alone.
    FarmerView* me = Spawn(1, kMyId, engine::Vector3(-20.0f, 0.0f, 0.0f));
    FarmerView* other = Spawn(2, 2002, engine::Vector3::zero);
    ASSERT_TRUE(me && other);
    ObjView::Dispatch(protocol::FishingActivityModule(2, kSpotId), 2);
    engine::Component* fishing = Fishing(*other, FarmerView::OtherFishingBehaviourType);
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(Fishing(*me, FarmerView::OwnFishingBehaviourType), nullptr);
    player.RunFrames(2);
    EXPECT_EQ(other->State(), ActorState::InteractingWithObject);
    EXPECT_EQ(other->CurrentToolDesc->id, kRod);

    other->StopFishingMiniGameBehaviour();
    // The second call comes before any frame has run, while the first ending may still be under
    // way.
    other->StopFishingMiniGameBehaviour();  // one ending only
    player.RunFrames(3);
    EXPECT_EQ(Fishing(*other, FarmerView::OtherFishingBehaviourType), nullptr);
    EXPECT_EQ(other->CurrentToolDesc->id, kHands);
    EXPECT_FALSE(other->GetMovement()->IsFishing);

    // Fishing again, then the server walks the farmer off.
    ObjView::Dispatch(protocol::FishingActivityModule(2, kSpotId), 2);
    player.RunFrames(2);
    ASSERT_NE(Fishing(*other, FarmerView::OtherFishingBehaviourType), nullptr);
    // Posts the event directly, without a path, so what ends the fishing here is the event and not
    // any actual movement.
    other->OnFollowPathActivity.Post();
    player.RunFrames(3);
    EXPECT_EQ(Fishing(*other, FarmerView::OtherFishingBehaviourType), nullptr);
    EXPECT_EQ(other->CurrentToolDesc->id, kHands);
    // Looks at the whole test, so it covers both endings: the explicit stop and the walk.
    EXPECT_TRUE(ToolRequests().empty()) << "another player's tool is not the own player's to switch";
}

TEST_F(FarmerHandsTest, ToolsUpgradesAndFishingRunTheControllersAndClipsTheirReferencesName) {
    desc->Model = engine::Template(testing::FarmersOnTheFarm::FarmerWithAnimator());
    auto bundle = std::make_shared<engine::MemoryAssetBundle>("test/animation");
    // The axe's override and the upgrade clip both end up under the key ph_use_tool_farmeranim, so
    // the clip names axe_chop and axe_upgrade tell which one is in place.
    bundle->Add("AxeOverrides.asset", json::parse(R"({"$type": "Tolvan.AnimatorControllerAsset",
        "Overrides": {"ph_use_tool_farmeranim": {"name": "axe_chop", "length": 0.8}}})"));
    bundle->Add("AxeUpgrade.asset", json::parse(R"({"$type": "Tolvan.AnimationClipAsset",
        "Clip": {"name": "axe_upgrade", "length": 1.5}})"));
    bundle->Add("FishingPlayer.asset", json::parse(R"({"$type": "Tolvan.AnimatorControllerAsset",
        "Controller": {"name": "FishingPlayer", "layers": [{"name": "Base Layer", "states": [{"name": "Cast"}]}]}})"));
    AssetManager::Instance().AddBundle(bundle);
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto axe = Tool(kAxe, ToolType::AXE, "Axe.asset", ToolParent::ToolSocket, "", false);
    axe->FarmerAnimController = engine::AssetRef{"test/animation", "AxeOverrides.asset"};
    axe->UpgradeToolAnimation = engine::AssetRef{"test/animation", "AxeUpgrade.asset"};
    auto rod = Tool(kRod, ToolType::FISHING_ROD, "Rod.asset", ToolParent::ToolSocket, "", true);
    // The bundle exists but holds no such asset, so loading the rod's controller fails while the
    // rod's model still loads.
    rod->FarmerAnimController = engine::AssetRef{"test/animation", "Missing.asset"};
    // SetUp has already registered tools under these ids, so they are taken out before the
    // versions with animation references go in.
    db.Unregister(kAxe);
    db.Unregister(kRod);
    db.Register(axe);
    db.Register(rod);
    VisualDB& visuals = FrontEnd::Instance()->VisualDB();
    const AnimatorControllerLinks savedLinks = visuals.AnimatorControllers;
    visuals.AnimatorControllers.FishingMiniGameControllerPlayer = engine::AssetRef{"test/animation", "FishingPlayer.asset"};

    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    ASSERT_NE(me->Animator(), nullptr);
    // Asks the animator afresh on each call, since every switch may install another controller;
    // null means the current one is not an override controller.
    const auto overrides = [&] {
        return dynamic_cast<const engine::AnimatorOverrideController*>(me->Animator()->runtimeAnimatorController().get());
    };

    // The axe's overrides go over the farmer's own state machine.
    me->SwitchToolVisuals(kAxe);
    ASSERT_NE(overrides(), nullptr);
    // The name of the wrapped controller shows that the farmer's states are kept and only clips
    // are exchanged.
    EXPECT_EQ(overrides()->runtimeAnimatorController()->name(), "FarmerBase");
    ASSERT_NE(overrides()->Get("ph_use_tool_farmeranim"), nullptr);
    EXPECT_EQ(overrides()->Get("ph_use_tool_farmeranim")->name, "axe_chop");

    // The upgrade's clip becomes the tool-use clip, over the same state machine.
    ObjView::Dispatch(protocol::ToolUpgradeResponseModule(1, kAxe), 1);
    ASSERT_NE(overrides(), nullptr);
    EXPECT_EQ(overrides()->runtimeAnimatorController()->name(), "FarmerBase");
    ASSERT_NE(overrides()->Get("ph_use_tool_farmeranim"), nullptr);
    EXPECT_EQ(overrides()->Get("ph_use_tool_farmeranim")->name, "axe_upgrade");

    // A reference that does not load is logged and leaves the controller as it was; the
    // fishing controller of the visual database takes over a frame after the rod.
    ObjView::Dispatch(protocol::FishingActivityModule(1, kSpotId), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The animator controller test/animation:Missing.asset did not load"));
    // The upgrade's override controller is still in place at this point, so the failed load has
    // neither cleared nor replaced it.
    EXPECT_EQ(overrides()->runtimeAnimatorController()->name(), "FarmerBase");
    player.RunFrames(2);
    // Read straight from the animator, because this asset is a complete controller with its own
    // layers and not a set of overrides.
    EXPECT_EQ(me->Animator()->runtimeAnimatorController()->name(), "FishingPlayer");
    visuals.AnimatorControllers = savedLinks;
}

}  // namespace
}  // namespace tolvan
