// The tool-use clips of harvestables and crop steps: read from design data inline or from a
// clip asset, a wrong value logged and left out; the shipped objects that farmers work with a
// tool carry a swing that raises the impact and sound events; and a farmer who interacts with
// such an object swings its clip without an error.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/FarmersOnTheFarm.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "buildings/ToolBelt.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "production/harvesting/CoopHarvestableObjDesc.h"
#include "production/harvesting/CoopObjInfoComponent.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/ObjectInteractionModule.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan {
namespace {

using nlohmann::json;

// The asset references in the cases below and in the fixture name this bundle, some of them as
// literal text inside JSON, so a change here must be repeated there.
constexpr const char* kClipBundle = "test/tool-use-clips";
// Key of the override that a tool-use clip replaces. The axe's override asset in SetUp spells the
// same text, and a mismatch would make ToolUseClip() return null.
constexpr const char* kToolUseSlot = "ph_use_tool_farmeranim";

// Reads `record` into a fresh T; the number of field errors goes to `errors`.
template <typename T>
std::shared_ptr<T> Read(const json& record, int* errors = nullptr) {
    // Registration has to come before the lookup: the result of Find() is dereferenced unchecked,
    // so T must be a registered type. Doing it on each read keeps the tests independent of the
    // order they run in.
    RegisterClientTypes();
    auto desc = std::make_shared<T>();
    engine::ReadContext context;
    // The record is laid over a default-constructed T, and problems are counted in the context
    // instead of ending the read. That is what lets a test look at the fields around a wrong one.
    engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), record, context);
    if (errors != nullptr) *errors = context.ErrorCount();
    return desc;
}

// Takes a path relative to Assets/GameData/ and parses the whole design bundle again on each call.
// A file that can't be opened makes the parse throw, while a path that isn't in the bundle yields
// a null record, because operator[] on a mutable json adds the missing key.
json ShippedRecord(const std::string& path) {
    std::ifstream in(tolvan::testing::TestBundles::AppSourceFolder() / "design-farm.bundle.json");
    return json::parse(in)["assets"]["Assets/GameData/" + path];
}

// Matches the exact, case-sensitive function name; the event's time and the number of such events
// don't matter.
bool Raises(const engine::AnimationClip& clip, const std::string& function) {
    for (const engine::AnimationEvent& event : clip.events)
        if (event.functionName == function) return true;
    return false;
}

TEST(ToolUseClipTest, AClipIsReadInlineOrFromItsAssetAndAWrongOneIsLoggedWithTheRestOfTheRecordKept) {
    auto bundle = std::make_shared<engine::MemoryAssetBundle>(kClipBundle);
    // An asset wraps its clip in a typed object under "Clip", whereas an inline value is the clip
    // itself. The two carry different names, axe_chop_asset and axe_chop, so the test can tell
    // which source was read.
    bundle->Add("AxeChop.asset", json::parse(R"({"$type": "Tolvan.AnimationClipAsset",
        "Clip": {"name": "axe_chop_asset", "length": 0.9, "events": [{"time": 0.4, "function": "ToolHit"}]}})"));
    // The bundle must be known before the loop, since the reference cases are resolved through the
    // AssetManager.
    AssetManager::Instance().AddBundle(bundle);
    struct Case {
        const char* what;
        json value;
        const char* clip;  // nullptr: no clip
        bool logged;
    };
    // Null is the one value that gives no clip and no complaint: it means "none", while a string,
    // number, list or unresolvable reference is an error. The list case spells out json::array and
    // json::object because a bare braced list could be taken for another kind of value.
    const std::vector<Case> cases = {
        {"an inline clip", json::parse(R"({"name": "axe_chop", "length": 1.0, "loop": true,
            "events": [{"time": 0.45, "function": "ToolHit"}]})"), "axe_chop", false},
        {"a clip asset", json::parse(R"({"$ref": {"bundle": "test/tool-use-clips", "path": "AxeChop.asset"}})"),
         "axe_chop_asset", false},
        {"null", nullptr, nullptr, false},
        {"a clip's name", "axe_chop", nullptr, true},
        {"a number", 3, nullptr, true},
        {"a list", json::array({json::object({{"name", "axe_chop"}})}), nullptr, true},
        {"a clip asset that is not there",
         json::parse(R"({"$ref": {"bundle": "test/tool-use-clips", "path": "Missing.asset"}})"), nullptr, true},
        {"a reference without a path", json::parse(R"({"$ref": {"bundle": "test/tool-use-clips"}})"), nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps an error logged by one case from satisfying the next.
        tolvan::testing::LogCapture log;
        int errors = 0;
        const auto desc = Read<HarvestableObjDesc>(
            {{"toolType", 2}, {"ToolUseAnim", c.value}, {"harvestDuration", 3000}}, &errors);
        // A complaint may arrive as a counted field error or as a logged error naming the field,
        // and either will do. Comparing with c.logged also checks the quiet cases: a good clip or
        // null must produce neither.
        EXPECT_EQ(errors > 0 || log.Contains(engine::LogType::Error, "ToolUseAnim"), c.logged);
        EXPECT_EQ(desc->harvestDuration, 3000) << "the fields after the clip are still read";
        if (c.clip == nullptr) {
            EXPECT_EQ(desc->ToolUseAnim, nullptr);
        } else {
            ASSERT_NE(desc->ToolUseAnim, nullptr);
            EXPECT_EQ(desc->ToolUseAnim->name, c.clip);
            EXPECT_TRUE(Raises(*desc->ToolUseAnim, "ToolHit"));
        }
    }
    // The AssetManager is shared by the whole process, so the bundle is taken out again. The reads
    // below use inline values and don't need it.
    AssetManager::Instance().ClearBundles();

    // The crop step's, the empty plot's and the shared harvest's waiting clips read alike.
    const json inline_clip = json::parse(R"({"name": "hands_pick", "length": 0.8})");
    EXPECT_EQ(Read<CropCycleDesc>({{"ToolUseAnim", inline_clip}})->ToolUseAnim->name, "hands_pick");
    EXPECT_EQ(Read<PlotBuildingDesc>({{"StartCycleToolUseAnim", inline_clip}})->StartCycleToolUseAnim->name,
              "hands_pick");
    // One record holds a good clip and a wrong one, which shows that the string in the second
    // field costs only that field.
    const auto oak = Read<CoopHarvestableObjDesc>(
        {{"waitingToInteractClipWithTool", inline_clip}, {"waitingToInteractClipNoTool", "hands_pick"}});
    ASSERT_NE(oak->waitingToInteractClipWithTool, nullptr);
    EXPECT_EQ(oak->waitingToInteractClipNoTool, nullptr);

    // So do the per-player clips that an object's content puts on its cooperative stands.
    engine::GameObject* stands = engine::Template(json::parse(R"({"name": "Oak", "components": [
        {"$type": "Tolvan.CoopObjInfoComponent", "interactClipPlayer1": {"name": "chop_left", "length": 1},
         "waitingClipPlayer2": 5}]})")).Instantiate();
    ASSERT_NE(stands, nullptr);
    // The component is reached through the instantiated object, so this covers clips read while a
    // template is built, not only those read from design records.
    const auto* info = stands->GetComponent<CoopObjInfoComponent>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->interactClipPlayer1, nullptr);
    EXPECT_EQ(info->interactClipPlayer1->name, "chop_left");
    // The 5 is no clip: its field stays null, yet the component is still created and keeps its
    // other clip.
    EXPECT_EQ(info->waitingClipPlayer2, nullptr);
    // Comes last because info points into this object.
    engine::Object::DestroyImmediate(stands);
}

TEST(ToolUseClipTest, TheShippedObjectsWorkedWithAToolSwingAClipThatRaisesTheImpactAndTheSound) {
    // Opened before the first read so that the check at the end of the test covers every record
    // read here.
    tolvan::testing::LogCapture log;
    for (const char* path : {"Objects/tree.asset", "Objects/great_oak.asset", "Objects/compost_heap.asset",
                             "Objects/wild_wheat.asset"}) {
        SCOPED_TRACE(path);
        int errors = 0;
        // All four records are read as the cooperative type, so one loop serves them all. The zero
        // error count means that no field of a shipped record is refused, not just that the clip
        // is present.
        const auto desc = Read<CoopHarvestableObjDesc>(ShippedRecord(path), &errors);
        EXPECT_EQ(errors, 0);
        ASSERT_NE(desc->ToolUseAnim, nullptr);
        EXPECT_TRUE(desc->ToolUseAnim->loop) << "the swing repeats for the whole harvest";
        EXPECT_TRUE(Raises(*desc->ToolUseAnim, "ToolHit"));
        EXPECT_TRUE(Raises(*desc->ToolUseAnim, "ToolTriggerSound"));
    }
    const auto ripe = Read<CropCycleDesc>(ShippedRecord("CropCycles/wheat_ripe.asset"));
    ASSERT_NE(ripe->ToolUseAnim, nullptr);
    EXPECT_TRUE(Raises(*ripe->ToolUseAnim, "ToolHit"));
    // The plot's clip only has to be there; its events are not looked at.
    EXPECT_NE(Read<PlotBuildingDesc>(ShippedRecord("Buildings/plot.asset"))->StartCycleToolUseAnim, nullptr);
    const auto oak = Read<CoopHarvestableObjDesc>(ShippedRecord("Objects/great_oak.asset"));
    EXPECT_NE(oak->waitingToInteractClipWithTool, nullptr);
    EXPECT_NE(oak->waitingToInteractClipNoTool, nullptr);
    // The search is for a part of the message, so it also catches errors that name
    // StartCycleToolUseAnim.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "ToolUseAnim"));
}

// Sets up a farm with an axe and two harvestables that differ only in id and clip, so a difference
// in behaviour between them comes from the clip.
class ToolUseClipOnTheFarmTest : public tolvan::testing::FarmersOnTheFarm {
protected:
    // These ids go into the shared design database. An id added here also has to be added to the
    // list in TearDown.
    static constexpr int32_t kTreeId = 389001;
    static constexpr int32_t kBareId = 389002;
    static constexpr int32_t kAxe = 389003;

    void SetUp() override {
        FarmersOnTheFarm::SetUp();
        // The model must be replaced before a test spawns a farmer, as ToolUseClip() reads the
        // clip through the farmer's animator.
        desc->Model = engine::Template(FarmerWithAnimator());
        // The axe's overrides hold the tool-use slot that the object's clip takes.
        auto bundle = std::make_shared<engine::MemoryAssetBundle>(kClipBundle);
        bundle->Add("AxeOverrides.asset", json::parse(R"({"$type": "Tolvan.AnimatorControllerAsset",
            "Overrides": {"ph_use_tool_farmeranim": {"name": "axe_idle_swing", "length": 0.8}}})"));
        AssetManager::Instance().AddBundle(bundle);
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto axe = std::make_shared<ToolDesc>();
        axe->id = kAxe;
        axe->toolType = ToolType::AXE;
        axe->toolLevel = 1;
        // Bundle and path must match the asset added above, otherwise the slot would not hold
        // axe_idle_swing, which the test expects before the tree's clip takes over.
        axe->FarmerAnimController = engine::AssetRef{kClipBundle, "AxeOverrides.asset"};
        db.Register(axe);
        auto tree = Read<HarvestableObjDesc>(ShippedRecord("Objects/tree.asset"));
        tree->id = kTreeId;
        tree->name = "pine";
        // A copy of the whole record, in which the clip is a shared pointer: clearing it below
        // drops only the copy's reference, and the tree keeps its swing.
        auto bare = std::make_shared<HarvestableObjDesc>(*tree);
        bare->id = kBareId;
        bare->ToolUseAnim = nullptr;
        db.Register(tree);
        db.Register(bare);
        // Comes after the axe is registered, since the work is set up by the axe's id.
        LetThePlayerWork(kAxe);
    }
    void TearDown() override {
        // The base goes first, so the records and bundles are still in place while it takes its
        // own things down.
        FarmersOnTheFarm::TearDown();
        ForgetTheWork();
        for (const int32_t id : {kTreeId, kBareId, kAxe}) FrontEnd::Instance()->DesignDB().Unregister(id);
        AssetManager::Instance().ClearBundles();
    }

    // Builds the view from a spawn message through the factory. The cast gives null if the factory
    // made another kind of view, so callers assert the result before use.
    HarvestableObjView* SpawnObject(int32_t descId, int32_t objId) {
        protocol::HarvestableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = descId;
        spawn.energyCost = 3;
        spawn.remainingInteractions = 2;
        return dynamic_cast<HarvestableObjView*>(ObjViewFactory::CreateView(descId, objId, spawn).Get());
    }
    std::size_t InteractionRequests() const { return sender.Sent<protocol::InteractionRequestModule>().size(); }
    // Gives null both when the animator runs a plain controller and when the slot is empty. The
    // farmer must have an animator, and the pointer is only borrowed from the controller.
    static const engine::AnimationClip* ToolUseClip(FarmerView& farmer) {
        const auto* overrides =
            dynamic_cast<const engine::AnimatorOverrideController*>(farmer.Animator()->runtimeAnimatorController().get());
        return overrides != nullptr ? overrides->Get(kToolUseSlot).get() : nullptr;
    }
};

TEST_F(ToolUseClipOnTheFarmTest, TheServersInteractionSwingsTheObjectsClipOnTheFarmerThatAskedForIt) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    FarmerView* other = Spawn(2, kMyId + 1, engine::Vector3(3.0f, 0.0f, 0.0f));
    HarvestableObjView* tree = SpawnObject(kTreeId, 50);
    HarvestableObjView* bare = SpawnObject(kBareId, 51);
    ASSERT_NE(me, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(me->Animator(), nullptr);
    // Drops whatever spawning logged, so that the single error counted at the end can only come
    // from the interactions.
    log.Clear();

    // The own farmer that has not asked for the object is not made to work it.
    ObjView::Dispatch(protocol::ObjectInteractionModule(1, 50, kAxe), 1);
    // The message names the player's own farmer, but no request is pending, so neither the state
    // nor the slot changes: the axe's own axe_idle_swing is still there.
    EXPECT_NE(me->State(), ActorState::InteractingWithObject);
    ASSERT_NE(ToolUseClip(*me), nullptr);
    EXPECT_EQ(ToolUseClip(*me)->name, "axe_idle_swing");

    // Arrived: the arrival marks the request and sends it; the server's interaction then puts
    // the tree's swing in the tool-use slot.
    tree->Interact(me);
    ASSERT_EQ(InteractionRequests(), 1u);
    player.RunFrames(2);
    // The same message as the first one. Only the request sent by Interact() in between makes it
    // take effect now.
    ObjView::Dispatch(protocol::ObjectInteractionModule(1, 50, kAxe), 1);
    EXPECT_EQ(me->State(), ActorState::InteractingWithObject);
    ASSERT_NE(ToolUseClip(*me), nullptr);
    // This name comes from the shipped tree record, so the object's clip has replaced the axe's
    // override in the slot.
    EXPECT_EQ(ToolUseClip(*me)->name, "farmer_axe_chop");
    EXPECT_NE(tree->RunningProcedure(), nullptr);

    // Another player's farmer always works the object; one without a clip says so and works on.
    ObjView::Dispatch(protocol::ObjectInteractionModule(2, 51, kAxe), 2);
    EXPECT_EQ(other->State(), ActorState::InteractingWithObject);
    // Keeps only errors that mention "anim" or "clip", in lower case, so unrelated errors don't
    // upset the count.
    std::vector<std::string> errors;
    for (const std::string& message : log.Messages(engine::LogType::Error))
        if (message.find("anim") != std::string::npos || message.find("clip") != std::string::npos)
            errors.push_back(message);
    // Exactly one error is expected, from the object without a clip; a second would mean that the
    // tree's swing failed too. The assertion also guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u) << "the own farmer's swing logged nothing: " << log.Output();
    EXPECT_EQ(errors[0], "InteractWithObject(): Can't play tool use anim. Tool Use clip for " + bare->name() + " is null");
}

}  // namespace
}  // namespace tolvan
