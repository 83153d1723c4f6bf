// Every clip that content gives a record or a component is read by one reader: an inline clip
// arrives with its name, a value that is no clip is logged under the field's name and leaves
// the field without a clip; and the shipped emotes and construction site carry their clips.

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/decorations/InteractionOccupyBehaviour.h"
#include "buildings/decorations/InteractionToggleBehaviour.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "client/ClientTypes.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/PointOfInterest.h"
#include "debug/scripts/DebugToolFxTriggerScript.h"
#include "debug/scripts/StartStopAiTester.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/ProductionAnimationPoint.h"
#include "npc/npcs/ProductionAnimationSetup.h"
#include "production/harvesting/HarvestableObjSimpleAnimationDirector.h"
#include "social/friendship/FriendLevelUpUi.h"
#include "social/records/EmoteDesc.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "tutorial/elements/PlayNpcAnimationAddonElement.h"

namespace tolvan {
namespace {

using nlohmann::json;

// Reads `fields` the way content is read and hands back the clip the field now holds.
using ClipRead = std::function<engine::AnimationClipRef(const json& fields, engine::ReadContext& context)>;

// Fills an instance through the field reader registered for its type. The instance arrives
// untyped, so the type passed must be its real one; nothing here can check that. Parse problems
// are counted in the context, which the caller inspects.
void ReadInto(void* instance, std::type_index type, const json& fields, engine::ReadContext& context) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    // An unregistered type fails the test here and returns before the null is used. The assertion
    // leaves only this function, so the caller goes on with unread fields.
    ASSERT_NE(info, nullptr);
    info->ReadFields(instance, fields, context);
}

// Turns a getter into a reader for a plain record. Each call reads into a new record, so no clip
// from an earlier value can remain, and a null result means that this read left the field empty.
template <typename T, typename Get>
ClipRead Record(Get get) {
    return [get](const json& fields, engine::ReadContext& context) {
        T record;
        ReadInto(&record, typeid(T), fields, context);
        return get(record);
    };
}

// A component on an object that stays inactive: only its fields are read, nothing wakes.
template <typename T, typename Get>
ClipRead OnObject(Get get) {
    return [get](const json& fields, engine::ReadContext& context) {
        engine::GameObject* object = engine::GameObject::Create("Clip holder");
        // The object is switched off before the component is added. In the other order the
        // component would join an active object and could wake.
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        ReadInto(component, typeid(T), fields, context);
        // The clip is taken out before the object is destroyed, because the component goes with
        // it.
        engine::AnimationClipRef clip = get(*component);
        engine::Object::DestroyImmediate(object);
        return clip;
    };
}

// Builds the reader for a clip that is a direct member of T. The choice is made at compile time: a
// component needs an object to live on, any other type is created on its own. The branch not
// chosen is never instantiated for T, which matters because neither way of creating has to compile
// for the other kind.
template <typename T>
ClipRead Member(engine::AnimationClipRef T::*member) {
    auto get = [member](const T& holder) { return holder.*member; };
    if constexpr (std::is_base_of_v<engine::Component, T>) return OnObject<T>(get);
    else return Record<T>(get);
}

// One clip field under test: where it sits in content, and how to read it and get the clip back.
// The reader hides the holder's type, so records and components fit in one list.
struct FieldCase {
    const char* field;     // the key in content
    const char* inObject;  // the key the field sits under, or nullptr at the top
    ClipRead read;
};

// Builds the content around a value. For "clip" with no outer key this is {"clip": value}; for
// "WalkAnim" under "aiOptions" it is {"aiOptions": {"WalkAnim": value}}.
json Wrapped(const FieldCase& c, const json& value) {
    // The double braces are needed: the JSON library turns a list of pairs that each begin with a
    // string into an object, here one with a single key.
    const json field = {{c.field, value}};
    return c.inObject == nullptr ? field : json{{c.inObject, field}};
}

// The list that the first test runs through. A clip field is covered only if it has a row here,
// and the key in the row must match the content key, since the error for a wrong value is searched
// for that key.
std::vector<FieldCase> Cases() {
    using Occupy = InteractionOccupyBehaviour;
    using Director = HarvestableObjSimpleAnimationDirector;
    using Point = ProductionAnimationPoint;
    using Setup = ProductionAnimationSetup;
    // The creature's clips lie inside its options, which are reached through an accessor, so a
    // member pointer will not do. This helper takes a function that picks the clip out of the
    // options and wraps it as a component reader.
    auto ai = [](auto pick) {
        return OnObject<CreatureBehaviour>([pick](const CreatureBehaviour& c) { return pick(c.AiOptions()); });
    };
    // Some of the creature's clips sit in a wrapper with a switch and are picked through Value,
    // others are plain clips in their option group. Both kinds must read the same inline form.
    return {
        {"FarmerAnimNoTool", nullptr, Member(&EmoteDesc::FarmerAnimNoTool)},
        {"FarmerAnimWithTool", nullptr, Member(&EmoteDesc::FarmerAnimWithTool)},
        {"FarmerFinishWithToolAnimation", nullptr, Member(&ConstructionSiteDesc::FarmerFinishWithToolAnimation)},
        {"FarmerFinishNoToolAnimation", nullptr, Member(&ConstructionSiteDesc::FarmerFinishNoToolAnimation)},
        {"ProductionInClip", nullptr, Member(&Point::ProductionInClip)},
        {"ProductionLoopClip", nullptr, Member(&Point::ProductionLoopClip)},
        {"ProductionOutClip", nullptr, Member(&Point::ProductionOutClip)},
        {"clip", nullptr, Member(&PlayNpcAnimationAddonElement::clip)},
        {"BuildingEventClip0Additive", nullptr, Member(&Setup::BuildingEventClip0Additive)},
        {"BuildingEventClip1Override", nullptr, Member(&Setup::BuildingEventClip1Override)},
        {"poiAnimClip", nullptr, Member(&PointOfInterest::poiAnimClip)},
        {"characterAnimClip", nullptr, Member(&PointOfInterest::characterAnimClip)},
        {"InteractionClip", nullptr, Member(&InteractionToggleBehaviour::InteractionClip)},
        {"StartClipFarmer", nullptr, Member(&Occupy::StartClipFarmer)},
        {"StartClipObject", nullptr, Member(&Occupy::StartClipObject)},
        {"LoopClipFarmer", nullptr, Member(&Occupy::LoopClipFarmer)},
        {"LoopClipObject", nullptr, Member(&Occupy::LoopClipObject)},
        {"FinishClipFarmer", nullptr, Member(&Occupy::FinishClipFarmer)},
        {"FinishClipObject", nullptr, Member(&Occupy::FinishClipObject)},
        {"HarvestableState", nullptr, Member(&Director::HarvestableState)},
        {"FinishHarvesting", nullptr, Member(&Director::FinishHarvesting)},
        {"DepletedState", nullptr, Member(&Director::DepletedState)},
        {"ToolImpact", nullptr, Member(&Director::ToolImpact)},
        {"HarvestingInProcess", nullptr, Member(&Director::HarvestingInProcess)},
        {"toolUseClip", nullptr, Member(&DebugToolFxTriggerScript::toolUseClip)},
        {"GeneralPurposeClip", nullptr, Member(&StartStopAiTester::GeneralPurposeClip)},
        {"ClipLevelUpStart", nullptr, Member(&FriendLevelUpUi::ClipLevelUpStart)},
        {"WalkAnim", "aiOptions", ai([](const CreatureAiOptions& o) { return o.WalkAnim.Value; })},
        {"RunAnim", "aiOptions", ai([](const CreatureAiOptions& o) { return o.RunAnim.Value; })},
        {"CustomRoamWalkAnim", "aiOptions",
         ai([](const CreatureAiOptions& o) { return o.RoamOptions.CustomRoamWalkAnim.Value; })},
        {"FollowWalkAnim", "aiOptions", ai([](const CreatureAiOptions& o) { return o.FollowOptions.FollowWalkAnim; })},
        {"FleeRunAnim", "aiOptions", ai([](const CreatureAiOptions& o) { return o.FleeOptionsData.FleeRunAnim; })},
        {"ClickReactionAnim", "aiOptions",
         ai([](const CreatureAiOptions& o) { return o.HasClickReactionOptions.ClickReactionAnim; })},
        {"ApproachWalkAnim", "aiOptions",
         ai([](const CreatureAiOptions& o) { return o.HasPointOfInterestOptions.ApproachWalkAnim; })},
        {"IdleAnim", "aiOptions", ai([](const CreatureAiOptions& o) { return o.HasPointOfInterestOptions.IdleAnim; })},
        {"FeedingAnim", "aiOptions", ai([](const CreatureAiOptions& o) { return o.HasFeedingOptions.FeedingAnim; })},
        {"SatisfiedIdleAnim", "aiOptions",
         ai([](const CreatureAiOptions& o) { return o.HasFeedingOptions.SatisfiedIdleAnim; })},
    };
}

TEST(ClipFieldsTest, EachClipFieldReadsAnInlineClipAndLogsAValueThatIsNoClip) {
    // Fills the type registry that ReadInto searches. Without it the lookup there could not rely
    // on finding the types.
    RegisterClientTypes();
    // The name, the length and the single event are checked separately below, so a reader that
    // kept only part of the clip would fail.
    const json inlineClip = json::parse(R"({"name": "wave", "length": 1.5, "events": [{"time": 0.5, "function": "ToolHit"}]})");
    for (const FieldCase& c : Cases()) {
        // The trace adds the field's key to each failure, as the assertions are the same for every
        // row.
        SCOPED_TRACE(c.field);
        {
            // The capture and the context belong to this block alone, so errors from the wrong
            // values below cannot mix with the good read.
            tolvan::testing::LogCapture log;
            engine::ReadContext context;
            const engine::AnimationClipRef clip = c.read(Wrapped(c, inlineClip), context);
            // A null clip ends the whole test here, since the lines below use it; the remaining
            // fields are then not tried.
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name, "wave");
            EXPECT_FLOAT_EQ(clip->length, 1.5f);
            ASSERT_EQ(clip->events.size(), 1u);
            EXPECT_EQ(context.ErrorCount(), 0);
            EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
        }
        // Three values that are no clip: a bare name, a number, and a list holding a valid clip.
        // The last shows that a list is not quietly unpacked to its first element.
        for (const json& wrong : {json("wave"), json(5), json::array({inlineClip})}) {
            SCOPED_TRACE(wrong.dump());
            tolvan::testing::LogCapture log;
            engine::ReadContext context;
            // The field must end up empty, and the failure must also reach the context's count and
            // the log.
            EXPECT_EQ(c.read(Wrapped(c, wrong), context), nullptr);
            EXPECT_GT(context.ErrorCount(), 0);
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.field)) << "the error names the field";
        }
    }
}

// A creature's optional clips are switched on by the clip that content gives, and a list of
// weighted idle clips keeps each clip with its weight.
TEST(ClipFieldsTest, ACreatureSwitchesOnTheClipsItsOptionsGiveAndKeepsItsWeightedIdles) {
    RegisterClientTypes();
    engine::GameObject* object = engine::GameObject::Create("Critter");
    // Switched off before the component is added, as in OnObject, because only the reading of
    // fields is tested.
    object->SetActive(false);
    auto* creature = object->AddComponent<CreatureBehaviour>();
    engine::ReadContext context;
    // The content covers three situations: a clip that is given, a clip that is explicitly null,
    // and two idle clips of which only the first has a weight.
    ReadInto(creature, typeid(CreatureBehaviour), json::parse(R"({"aiOptions": {
        "RunAnim": {"name": "run", "length": 0.6, "loop": true}, "WalkAnim": null,
        "WeightedIdleAnims": [{"Clip": {"name": "peck", "length": 2}, "Weight": 3}, {"Clip": {"name": "scratch", "length": 1}}]}})"),
             context);
    // The null for the walk is accepted as no clip. Unlike a value of the wrong kind, it does not
    // count as an error.
    EXPECT_EQ(context.ErrorCount(), 0);
    const CreatureAiOptions& options = creature->AiOptions();
    // The content has no switch of its own for the run; giving the clip is what turns it on.
    EXPECT_TRUE(options.RunAnim.Enabled);
    EXPECT_EQ(options.RunAnim.Value->name, "run");
    EXPECT_FALSE(options.WalkAnim.Enabled) << "no clip leaves the walk switched off";
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(options.IdleOptions.WeightedIdleAnims.WeightedClips.size(), 2u);
    EXPECT_EQ(options.IdleOptions.WeightedIdleAnims.WeightedClips[0].Clip->name, "peck");
    EXPECT_FLOAT_EQ(options.IdleOptions.WeightedIdleAnims.WeightedClips[0].Weight, 3.0f);
    // The second entry gives no weight and gets 1, so it still takes part next to the weight of 3.
    EXPECT_FLOAT_EQ(options.IdleOptions.WeightedIdleAnims.WeightedClips[1].Weight, 1.0f);
    EXPECT_TRUE(options.IdleOptions.HasSetAllIdleAnims());
    engine::Object::DestroyImmediate(object);
}

// Fetches one record from the bundle in the app's source folder, by its path below
// Assets/GameData/. Each call parses the whole file. A file that cannot be opened makes the parse
// throw, while a path that is not in the bundle gives a null value instead of an error at this
// point.
json ShippedRecord(const std::string& path) {
    std::ifstream in(tolvan::testing::TestBundles::AppSourceFolder() / "design-farm.bundle.json");
    // The value is copied into the result before the parsed document, a temporary, is gone.
    return json::parse(in)["assets"]["Assets/GameData/" + path];
}

TEST(ClipFieldsTest, TheShippedEmotesAndConstructionSiteGiveTheFarmerAClipWithAndWithoutATool) {
    RegisterClientTypes();
    for (const char* path : {"Emotes/emote_wave.asset", "Emotes/emote_slot_win.asset"}) {
        SCOPED_TRACE(path);
        EmoteDesc emote;
        engine::ReadContext context;
        // The records pass through the same reader as the inline clips above, so shipped content
        // that no longer fits the fields shows up as an error count.
        ReadInto(&emote, typeid(EmoteDesc), ShippedRecord(path), context);
        EXPECT_EQ(context.ErrorCount(), 0);
        // Both clips are asserted before they are used below.
        ASSERT_NE(emote.FarmerAnimNoTool, nullptr);
        ASSERT_NE(emote.FarmerAnimWithTool, nullptr);
        // A length above zero shows that the clip carries real data and not just a name.
        EXPECT_GT(emote.FarmerAnimNoTool->length, 0.0f);
        // Different names make sure that the two fields do not hold the same clip, as they would
        // if one key had been read into both.
        EXPECT_NE(emote.FarmerAnimNoTool->name, emote.FarmerAnimWithTool->name);
    }
    ConstructionSiteDesc site;
    engine::ReadContext context;
    // The site's finishing clips come from a record of their own, with a fresh context, so errors
    // from the emotes cannot count here.
    ReadInto(&site, typeid(ConstructionSiteDesc), ShippedRecord("Buildings/construction_site.asset"), context);
    EXPECT_EQ(context.ErrorCount(), 0);
    ASSERT_NE(site.FarmerFinishNoToolAnimation, nullptr);
    ASSERT_NE(site.FarmerFinishWithToolAnimation, nullptr);
    EXPECT_GT(site.FarmerFinishWithToolAnimation->length, 0.0f);
}

}  // namespace
}  // namespace tolvan
