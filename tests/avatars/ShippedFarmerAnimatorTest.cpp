// The shipped farmer model's state machine: it holds the placeholders that tools, worked
// objects, emotes and decorations fill and the parameters the client sets by name; on the
// farm of the app package, built from the shipped records, working the pine tree swings the
// tree's clip, each impact event of the swing hits the tree once, an emote plays its clip and
// a walk or a run reaches its state.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/FarmersOnTheFarm.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "social/records/EmoteDesc.h"
#include "buildings/ToolBelt.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/ObjectInteractionModule.h"
#include "protocol/RunPathActivityModule.h"
#include "support/AnimationErrors.h"
#include "support/TestBundles.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan {
namespace {

using nlohmann::json;

// Reads records from the design bundle's JSON, builds the farmer, the tree, the axe and the emote
// from them and watches their animators. The first test needs only the instantiated model; the
// farm tests register the records in the design database first, so that views can be created from
// their ids. A swing is observed from two sides: a counter component on the farmer's animator
// object receives the clip's events, and the history of the tree's animator shows the triggers it
// was given. Farmer state can change within a call, while animator states are read after some
// frames have run.
json ShippedRecord(const std::string& path) {
    std::ifstream in(tolvan::testing::TestBundles::AppSourceFolder() / "design-farm.bundle.json");
    // Indexing a non-const json with an unknown key yields null instead of throwing, so a wrong
    // path shows up later as a record without fields. A bundle that is absent or malformed already
    // throws in the parse.
    return json::parse(in)["assets"]["Assets/GameData/" + path];
}

// Makes a default object and lets the registered description of its type fill the fields from the
// JSON. Read errors are only counted, and a caller that passes no counter does not hear of them.
template <typename T>
std::shared_ptr<T> ReadShipped(const std::string& path, int* errors = nullptr) {
    // Has to come before the lookup below, whose result is used without a null check: the type
    // must be registered by then.
    RegisterClientTypes();
    auto desc = std::make_shared<T>();
    engine::ReadContext context;
    engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), ShippedRecord(path), context);
    if (errors != nullptr) *errors = context.ErrorCount();
    return desc;
}

// Counts the swing's impact events where the farmer's movement receives them.
class ImpactEventCounter : public engine::Component {
public:
    // Reached through the name it is registered under, not by a direct call, so the string in
    // RegisterCounter has to match the name the clip's event carries.
    void ToolHit() { ++hits; }
    int hits = 0;
};

void RegisterCounter() {
    // A static local is initialised once per process, so the type is registered a single time
    // although each test's SetUp calls this.
    static const bool registered = [] {
        engine::TypeRegistry::Register<ImpactEventCounter>("Test.ImpactEventCounter")
            .Base<engine::Component>()
            .Method("ToolHit", &ImpactEventCounter::ToolHit);
        return true;
    }();
    (void)registered;
}

// Gives null for an unknown name, which lets the test report the name of the absent parameter.
const engine::AnimatorControllerParameter* Parameter(const engine::RuntimeAnimatorController& c, const std::string& n) {
    for (const auto& p : c.parameters())
        if (p.name == n) return &p;
    return nullptr;
}

TEST(ShippedFarmerAnimatorTest, TheFarmerModelsStateMachineHoldsThePlaceholdersAndTheParametersTheClientSets) {
    // Created before the record is read and the model is built, so that animation errors from
    // loading are caught as well.
    tolvan::testing::LogCapture log;
    int errors = 0;
    const auto farmer = ReadShipped<FarmerDesc>("Characters/farmer.asset", &errors);
    EXPECT_EQ(errors, 0);
    engine::GameObject* model = farmer->Model.Instantiate();
    ASSERT_NE(model, nullptr);
    // On the model's root, where the movement that receives the clips' events is added.
    const auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const auto controller = animator->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    // Clips are swapped in at run time by these slot names, as the swing and emote tests show, so
    // a renamed placeholder would leave its slot unfilled.
    for (const char* placeholder : {"ph_use_tool_farmeranim", "ph_emote_actoranim", "ph_general_purpose",
                                    "ph_deco_interaction_start", "ph_deco_interaction_loop",
                                    "ph_deco_interaction_finish", "NpcWaitingToInteract"})
        EXPECT_NE(controller->FindClip(placeholder), nullptr) << placeholder;
    using Type = engine::AnimatorControllerParameterType;
    const std::vector<std::pair<const char*, Type>> parameters = {
        {"TriggerHarvest", Type::Trigger}, {"TriggerIdle", Type::Trigger}, {"TriggerWalk", Type::Trigger},
        {"TriggerRun", Type::Trigger}, {"TriggerEmote", Type::Trigger}, {"TriggerSurprised", Type::Trigger},
        {"TriggerGeneralPurposeAnim", Type::Trigger}, {"TriggerSitNoTool", Type::Trigger},
        {"TriggerSitWithTool", Type::Trigger}, {"TriggerSleepNoTool", Type::Trigger},
        {"TriggerIdleFromSittingNoTool", Type::Trigger}, {"TriggerIdleFromSleepingWithTool", Type::Trigger},
        {"TriggerOpenWorldMapNoTool", Type::Trigger}, {"TriggerIdleFromWorldMapWithTool", Type::Trigger},
        {"TriggerOpenFriendUiWithTool", Type::Trigger}, {"TriggerIdleFromFriendUiNoTool", Type::Trigger},
        {"TriggerPickUp", Type::Trigger}, {"TriggerDropItem", Type::Trigger}, {"TriggerGreet", Type::Trigger},
        {"TriggerGreetWithRightHand", Type::Trigger}, {"TriggerCasting", Type::Trigger},
        {"TriggerFishingEnded", Type::Trigger}, {"TriggerBeeBite", Type::Trigger},
        {"TriggerDecoObjectInteractionStart", Type::Trigger}, {"IsExhausted", Type::Bool},
        {"IdleIndex", Type::Int}, {"IsWaitingToInteract", Type::Bool},
    };
    for (const auto& [name, type] : parameters) {
        SCOPED_TRACE(name);
        const auto* parameter = Parameter(*controller, name);
        ASSERT_NE(parameter, nullptr);
        // The name alone is not enough: a flag set with SetBool has to be a Bool, and a one-off
        // signal has to be a Trigger.
        EXPECT_EQ(parameter->type, type);
    }
    // The run trigger and the run state share a name's stem but are two things.
    ASSERT_EQ(controller->layers().size(), 1u);
    // FindState returns an index and 0 is a valid one, hence the comparison with >= 0. The layer
    // count is asserted first because layer 0 is accessed directly.
    EXPECT_GE(controller->layers()[0].FindState("Run"), 0);
    EXPECT_GE(controller->layers()[0].FindState("RunExhausted"), 0);
    // The waiting pose at a cooperative object: the flag takes the model to the state that
    // plays the placeholder the object's record fills, and back to idle.
    auto* live = model->GetComponent<engine::Animator>();
    // Three steps of 0.2 seconds give the transition 0.6 seconds to finish before the state's name
    // is read.
    auto stateAfter = [live](bool waiting) {
        live->SetBool("IsWaitingToInteract", waiting);
        for (int step = 0; step < 3; ++step) live->Update(0.2f);
        return live->GetCurrentAnimatorStateInfo(0).name;
    };
    // A step of no length evaluates the machine once before the flag is touched.
    live->Update(0.0f);
    EXPECT_EQ(stateAfter(true), "WaitingToInteract");
    EXPECT_EQ(stateAfter(false), "Idle");
    EXPECT_TRUE(tolvan::testing::AnimationErrors(log).empty()) << log.Output();
    // The test made this model itself and there is no fixture to clear it away.
    engine::Object::DestroyImmediate(model);
}

class ShippedFarmerOnTheFarmTest : public tolvan::testing::FarmersOnTheFarm {
protected:
    // These have to equal the ids inside the shipped records: views and emotes are asked for by
    // them, and TearDown unregisters by them.
    static constexpr int32_t kTree = 380001;
    static constexpr int32_t kAxe = 40002;
    static constexpr int32_t kWave = 180001;

    void SetUp() override {
        FarmersOnTheFarm::SetUp();
        RegisterCounter();
        // Replaces the base fixture's farmer record. It has to happen after the base SetUp and
        // before the first Spawn, so that the farmers are built from the shipped model.
        desc = ReadShipped<FarmerDesc>("Characters/farmer.asset");
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // The casts give the braced list a single element type; three different shared_ptr types
        // would not compile in this loop.
        for (const auto& record : {std::static_pointer_cast<ObjDesc>(ReadShipped<ToolDesc>("Tools/axe_1.asset")),
                                   std::static_pointer_cast<ObjDesc>(ReadShipped<HarvestableObjDesc>("Objects/tree.asset")),
                                   std::static_pointer_cast<ObjDesc>(ReadShipped<EmoteDesc>("Emotes/emote_wave.asset"))})
            db.Register(record);
        LetThePlayerWork(kAxe);
    }
    void TearDown() override {
        FarmersOnTheFarm::TearDown();
        ForgetTheWork();
        // Takes the records out again so that they don't stay in the shared database for later
        // tests. The front end is still used here, so it has to outlive the base TearDown.
        for (const int32_t id : {kTree, kAxe, kWave}) FrontEnd::Instance()->DesignDB().Unregister(id);
    }

    // Names the clip that currently fills a slot. The result is empty both when the slot is
    // unfilled and when the animator runs no override controller, so a failed check prints text
    // instead of crashing.
    static std::string Placeholder(FarmerView& farmer, const char* slot) {
        const auto* overrides =
            dynamic_cast<const engine::AnimatorOverrideController*>(farmer.Animator()->runtimeAnimatorController().get());
        const auto clip = overrides != nullptr ? overrides->Get(slot) : nullptr;
        return clip != nullptr ? clip->name : "";
    }
    static bool InState(FarmerView& farmer, const char* state) {
        return farmer.Animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Counts whole lines that match exactly, over the animator's recorded history. A caller
    // interested in one stretch of time subtracts an earlier count.
    static int Count(const engine::Animator& animator, const std::string& line) {
        int count = 0;
        for (const std::string& entry : animator.history()) count += entry == line ? 1 : 0;
        return count;
    }
};

TEST_F(ShippedFarmerOnTheFarmTest, WorkingThePineTreeSwingsItsClipAndEachImpactEventHitsTheTreeOnce) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    ASSERT_NE(me->Animator(), nullptr);
    // Sits on the animator's own object because the clip's events are delivered there.
    auto* counter = me->Animator()->gameObject()->AddComponent<ImpactEventCounter>();
    protocol::HarvestableObjectSpawnModule spawn;
    spawn.objId = 50;
    spawn.descId = kTree;
    spawn.energyCost = 3;
    spawn.remainingInteractions = 2;
    auto* tree = dynamic_cast<HarvestableObjView*>(ObjViewFactory::CreateView(kTree, 50, spawn).Get());
    ASSERT_NE(tree, nullptr);
    const auto* treeMachine = tree->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(treeMachine, nullptr) << "the tree's director drives the tree's own state machine";
    // Drops what spawning logged, so the error check at the end covers the work alone.
    log.Clear();

    tree->Interact(me);
    player.RunFrames(2);
    // The test plays the server's part: farmer 1 works object 50 with the axe. The farmer's state
    // changes within this dispatch, which is why it is asserted before another frame runs.
    ObjView::Dispatch(protocol::ObjectInteractionModule(1, 50, kAxe), 1);
    ASSERT_EQ(me->State(), ActorState::InteractingWithObject);
    EXPECT_EQ(Placeholder(*me, "ph_use_tool_farmeranim"), "farmer_axe_chop");
    // Taken before the swing advances, so triggers the tree received earlier don't count as hits.
    const int before = Count(*treeMachine, "SetTrigger ToolHitTrigger");
    player.RunFrames(6);
    EXPECT_TRUE(InState(*me, "UseTool"));

    // Three swings of a second from the start, each with one impact.
    player.RunFrames(84);
    // 6 and 84 frames make 90, which is 30 frames for each of the three swings.
    EXPECT_EQ(counter->hits, 3);
    // Compares the triggers on the tree with the events on the farmer. An extra hit at the start
    // of the work would make it 4 against 3.
    EXPECT_EQ(Count(*treeMachine, "SetTrigger ToolHitTrigger") - before, counter->hits)
        << "the swing's events are the impacts: none more at the start";
    EXPECT_TRUE(tolvan::testing::AnimationErrors(log).empty()) << log.Output();
}

TEST_F(ShippedFarmerOnTheFarmTest, AnEmotePlaysItsClipAndAWalkAndARunReachTheirStates) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    // A different player id makes this someone else's farmer, one that follows the paths it is
    // given.
    FarmerView* other = Spawn(2, kMyId + 1, engine::Vector3(2.0f, 0.0f, 0.0f));
    ASSERT_NE(me, nullptr);
    ASSERT_NE(other, nullptr);
    player.RunFrames(2);
    ASSERT_TRUE(InState(*me, "Idle"));

    me->PlayEmote(kWave);
    player.RunFrames(6);
    EXPECT_EQ(Placeholder(*me, "ph_emote_actoranim"), "farmer_emote_wave") << "the farmer holds no tool";
    EXPECT_TRUE(InState(*me, "Emote"));
    // Together with the 6 frames before, 81 frames have passed, enough for the clip to end and the
    // machine to return to idle by itself.
    player.RunFrames(75);
    EXPECT_TRUE(InState(*me, "Idle")) << "the emote's clip plays once";

    // The other player's farmer walks at its walk speed and runs at its run speed.
    protocol::PathModule path;
    // The path begins where the other farmer stands and is 6 units long, so it is still under way
    // when the states are checked after 6 frames.
    path.points.emplace_back(2.0f, 0.0f, 0.0f);
    path.points.emplace_back(2.0f, 0.0f, 6.0f);
    other->FollowPath(path, 0, desc->actorStats.walkSpeed);
    player.RunFrames(6);
    EXPECT_EQ(other->State(), ActorState::Walking);
    EXPECT_TRUE(InState(*other, "Walk"));
    // Only the speed differs from the call before, so the speed is what chooses between walking
    // and running. The new path also replaces the walk in progress.
    other->FollowPath(path, 0, desc->actorStats.runSpeed);
    player.RunFrames(6);
    EXPECT_EQ(other->State(), ActorState::Running);
    EXPECT_TRUE(InState(*other, "Run"));
    // Long enough to finish the 6 units at run speed, after which both the farmer's state and its
    // animator have to be idle again.
    player.RunFrames(90);
    EXPECT_EQ(other->State(), ActorState::Idle);
    EXPECT_TRUE(InState(*other, "Idle"));
}

}  // namespace
}  // namespace tolvan
