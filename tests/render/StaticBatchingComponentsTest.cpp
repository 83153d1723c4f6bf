// Batching components on scenery: what each version merges at creation, where the merged
// objects go, and what it does to the sources.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "render/SceneryFixture.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mesh/StaticBatchThis.h"
#include "render/mesh/StaticBatchThisV2.h"
#include "render/mesh/StaticBatchThisV3.h"
#include "render/mesh/StaticBatchThisV4.h"
#include "render/mesh/StaticBatcher.h"
#include "render/mood/LevelMoodFilteredObject.h"

namespace tolvan::testing {
namespace {

// Begins with a comma because Prop appends it to its list of components. The 8 is the flag that
// the test of the third version reads back as LevelMood::Night.
const std::string NightFilter = R"(, {"$type": "Tolvan.LevelMoodFilteredObject", "MoodShowFlags": 8})";

class StaticBatchingComponentsTest : public SceneryFixture {
protected:
    // The running time and the printed mark are static and would carry over from one test to the
    // next, so they are saved here and put back at the end. The batching records and the bake
    // report are cleared on both sides.
    StaticBatchingComponentsTest() : totalTime(StaticBatchThis::totalTime), printed(StaticBatchThis::printedResult) {
        engine::StaticBatchingUtility::Reset();
        SceneBakeReport::Reset();
    }
    // Runs before the base destructor, so the scenery is destroyed only after these values are
    // back in place.
    ~StaticBatchingComponentsTest() override {
        StaticBatchThis::totalTime = totalTime;
        StaticBatchThis::printedResult = printed;
        engine::StaticBatchingUtility::Reset();
        SceneBakeReport::Reset();
    }
    static bool Batched(engine::GameObject* object) {
        // The object must have a renderer for the question to make sense; for one without, ask
        // about its parts instead.
        return engine::StaticBatchingUtility::IsBatched(object->GetComponent<engine::Renderer>());
    }

    // Two night lamps of one material, a plain bench and a stone flagged static.
    static std::string Yard(const std::string& component) {
        // The component under test sits on the parent and finds its four children when the tree
        // wakes. The stone is written out by hand because Prop has no place for the static flag.
        return R"({"name": "Yard", "components": [)" + component + R"(], "children": [)" +
               Prop("Lamp 1", "Glow", "[1, 0, 0]", NightFilter) + "," +
               Prop("Lamp 2", "Glow", "[3, 0, 0]", NightFilter) + "," +
               Prop("Bench", "Wood", "[5, 0, 0]") + R"(, {"name": "Stone", "static": true, "components": [
               {"$type": "Engine.MeshFilter", "mesh": "Quad"}, {"$type": "Engine.MeshRenderer"}]}]})";
    }

    float totalTime;
    bool printed;
};

TEST_F(StaticBatchingComponentsTest, WithoutFilterOptimisationOnlyPlainObjectsThatAreNotStaticAreBatched) {
    engine::GameObject* yard = Build(Yard(R"({"$type": "Tolvan.StaticBatchThis"})"));
    EXPECT_TRUE(Batched(Child(yard, "Bench")));
    EXPECT_FALSE(Batched(Child(yard, "Stone"))) << "flagged static: the engine takes it on its own";
    EXPECT_FALSE(Batched(Child(yard, "Lamp 1")));
    EXPECT_TRUE(Child(yard, "Lamp 1")->activeSelf()) << "filtered children are left alone";
    // Still the four sources, so this mode adds no merged object under the yard.
    EXPECT_EQ(yard->ChildObjectCount(), 4u);
}

TEST_F(StaticBatchingComponentsTest, FilteredObjectsOfOneMaterialAndFilterMergeIntoACopyOfTheFirst) {
    engine::GameObject* yard = Build(Yard(R"({"$type": "Tolvan.StaticBatchThis", "optimizeFilters": true})"));
    const auto& groups = yard->GetComponent<StaticBatchThis>()->filterGroups;
    // Both lamps share the material "Glow" and the same filter, so they fall into one group; the
    // bench has no filter and is in none.
    ASSERT_EQ(groups.size(), 1u);
    engine::GameObject* root = groups[0].second.Root.Get();
    EXPECT_EQ(root->name(), "Lamp 1(Clone)(BatchRoot)");
    EXPECT_EQ(root->transform()->parent(), yard->transform());
    EXPECT_EQ(groups[0].second.SecondaryObjects.size(), 2u);
    // The source objects are switched off whole; left on, they would be drawn a second time on top
    // of the merged mesh.
    EXPECT_FALSE(Child(yard, "Lamp 1")->activeSelf());
    EXPECT_FALSE(Child(yard, "Lamp 2")->activeSelf());
    // Two quads of four vertices each. A copy of the first lamp that never received the second
    // one's mesh would have 4.
    ASSERT_EQ(VerticesOf(root), 8u);
    EXPECT_NE(root->GetComponent<LevelMoodFilteredObject>(), nullptr) << "the merged lamps still follow the mood";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Found: Lamp 2"));
    // Three sources, two lamps and a bench, become two meshes. The stone is not counted, since it
    // is flagged static.
    EXPECT_EQ(SceneBakeReport::Line(), "bake: 3 renderers \u2192 2 meshes") << "the bench's batch and the lamps";

    // The left-over combined object and the summary of the time are only looked at after two
    // frames, which gives work put off past the creation frame time to finish.
    NextFrame();
    NextFrame();
    EXPECT_EQ(Root("Lamp 1(BatchRoot) (Combined)"), nullptr) << "the library's own result is thrown away";
    EXPECT_TRUE(StaticBatchThis::printedResult);
    EXPECT_TRUE(log.AnyContains("<color=red>Total processing time: "));
}

TEST_F(StaticBatchingComponentsTest, ANestedBatcherRemovesItselfWhenAdded) {
    engine::GameObject* yard = Build(Yard(R"({"$type": "Tolvan.StaticBatchThis"})"));
    engine::GameObject* bench = Child(yard, "Bench");
    auto* nested = bench->AddComponent<StaticBatchThis>();
    // The check for a batcher further up runs in Reset, which is called by hand here. The
    // component is gone straight afterwards without a frame, so the pointer must not be used
    // again.
    nested->Reset();
    EXPECT_EQ(bench->GetComponent<StaticBatchThis>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Detected StaticBatchThisOld script nesting! Script found on parent: Yard"));
}

TEST_F(StaticBatchingComponentsTest, ABatcherOnAFilteredObjectMergesOnlyItsChildren) {
    const std::string filteredPost = R"({"name": "Lamp post", "components": [COMPONENT,
        {"$type": "Tolvan.LevelMoodFilteredObject", "MoodShowFlags": 8},
        {"$type": "Engine.MeshFilter", "mesh": "Quad"}, {"$type": "Engine.MeshRenderer"}], "children": [)" +
                                     Prop("Lamp 1", "Glow", "[1, 0, 0]", NightFilter) + "]}";
    // Both versions have to keep the same rule, so each takes a turn in the same JSON; the 9 below
    // is the length of the word COMPONENT.
    for (const char* component : {R"({"$type": "Tolvan.StaticBatchThis", "optimizeFilters": true})",
                                  R"({"$type": "Tolvan.StaticBatchThisV2"})"}) {
        SCOPED_TRACE(component);
        std::string json = filteredPost;
        json.replace(json.find("COMPONENT"), 9, component);
        engine::GameObject* post = Build(json);
        // Had the post been merged with its children it would have been switched off, and the
        // merged lamp beneath it would have vanished too.
        EXPECT_TRUE(post->activeSelf());
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is filtered itself; only its children are merged"));
        // The count takes in inactive objects, because the original lamp may be switched off after
        // the merge.
        EXPECT_EQ(post->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 3u)
            << "the post, the lamp and one merged lamp";
        engine::Object::DestroyImmediate(post);
        // Without this the warning from the first version would satisfy the check for the second.
        log.Clear();
    }
}

TEST_F(StaticBatchingComponentsTest, TheSecondVersionMergesCopiesUnderFilteredObjectsAndSwitchesTheOriginalsOff) {
    engine::GameObject* yard = Build(Yard(R"({"$type": "Tolvan.StaticBatchThisV2"})"));
    engine::GameObject* filtered = Child(yard, "FilteredObjects");
    ASSERT_NE(filtered, nullptr);
    ASSERT_EQ(filtered->ChildObjectCount(), 1u) << "one root per material and filter";
    engine::GameObject* root = filtered->ChildObject(0);
    EXPECT_EQ(VerticesOf(root), 8u);
    EXPECT_NE(root->GetComponent<LevelMoodFilteredObject>(), nullptr);
    EXPECT_EQ(root->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name, "Glow");
    // This version switches off only the renderer and not the object, as the first one does. The
    // bench has no filter and keeps drawing itself.
    EXPECT_FALSE(Child(yard, "Lamp 1")->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(Child(yard, "Bench")->GetComponent<engine::MeshRenderer>()->enabled());

    NextFrame();
    // The temporary copies would stand at the top level, outside the yard, so they are looked for
    // among the roots, with and without the clone suffix.
    EXPECT_EQ(Root("Lamp 1(Clone)"), nullptr) << "the copies would draw the lamps again at every mood";
    EXPECT_EQ(Root("Lamp 1"), nullptr);
}

TEST_F(StaticBatchingComponentsTest, TheThirdVersionGroupsBySlotAndFilterAndLeavesTheSourcesDrawn) {
    engine::GameObject* shed = Build(R"({"name": "Shed", "components": [{"$type": "Tolvan.StaticBatchThisV3"}], "children": [
        {"name": "Walls", "components": [{"$type": "Engine.MeshFilter", "mesh": "Cube"}, {"$type": "Engine.MeshRenderer",
         "materials": [{"shader": "Tolvan/Vertex Color Diffuse", "name": "Wall"}, {"shader": "Tolvan/Vertex Color Diffuse", "name": "Roof"}]}]},
        {"name": "Skinned", "components": [{"$type": "Engine.SkinnedMeshRenderer", "materials": [{"shader": "Tolvan/Vertex Color Diffuse", "name": "Hide"}]}]},)" +
                                     Prop("Lamp", "Glow", "[0, 0, 0]", NightFilter) + "]}");
    engine::GameObject* passive = Child(shed, "PassiveObjectsNode");
    ASSERT_NE(passive, nullptr);
    // Grouping goes by material slot: the one cube of the walls has two materials and so gives two
    // entries, Wall and Roof. The skinned renderer gives the third, marked [SMR].
    EXPECT_EQ(ChildNames(passive), (std::vector<std::string>{"Combined Passive Renderer [MR]Wall",
                                                             "Combined Passive Renderer [MR]Roof",
                                                             "Combined Passive Renderer [SMR]Hide"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Uhoh! SMR"));
    EXPECT_EQ(passive->ChildObject(2)->GetComponent<engine::MeshFilter>(), nullptr) << "a placeholder only";
    // Unlike the second version, this one leaves the source renderers on.
    EXPECT_TRUE(Child(shed, "Walls")->GetComponent<engine::MeshRenderer>()->enabled());

    engine::GameObject* dynamic = Child(shed, "DynamicObjectsNode");
    ASSERT_NE(dynamic, nullptr);
    ASSERT_EQ(dynamic->ChildObjectCount(), 1u);
    // The lamp has a filter, so it goes to the dynamic side, under a node that carries the filter
    // for the meshes merged below it.
    engine::GameObject* filterNode = dynamic->ChildObject(0);
    // Only the start of the name is fixed here; what follows it is left open.
    EXPECT_EQ(filterNode->name().rfind("Filter ", 0), 0u);
    EXPECT_EQ(filterNode->GetComponent<LevelMoodFilteredObject>()->MoodShowFlags, LevelMood::Night);
    ASSERT_EQ(filterNode->ChildObjectCount(), 1u);
    EXPECT_EQ(filterNode->ChildObject(0)->name(), "CombinedMeshes");
}

TEST_F(StaticBatchingComponentsTest, TheOneShotStarterBatchesThroughTheFourthVersionAndGoes) {
    engine::GameObject* yard = Build(Yard(R"({"$type": "Tolvan.StaticBatcher"})"));
    NextFrame();
    NextFrame();
    // The starter hands its work to the fourth version and removes itself, so after two frames
    // just the batcher it added is left on the yard.
    EXPECT_EQ(yard->GetComponent<StaticBatcher>(), nullptr);
    EXPECT_NE(yard->GetComponent<StaticBatchThisV4>(), nullptr);
    EXPECT_NE(Child(yard, "Bench"), nullptr) << "the sources stay";
    EXPECT_NE(Child(yard, "Combined Renderers"), nullptr);
    EXPECT_EQ(yard->ChildObjectCount(), 4u + 2u) << "the sources, the bench's merge and the lamps' filter node";
}

}  // namespace
}  // namespace tolvan::testing
