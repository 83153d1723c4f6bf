// Baking components on scenery: the runtime bake at creation and what becomes of the
// sources, the authoring tools' list edits and un-bake, and the legacy component.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/MeshRenderer.h"
#include "render/mesh/LegacyMeshBakingComponent.h"
#include "render/mesh/MeshBakingComponent.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mood/LevelMoodFilteredObject.h"
#include "render/SceneryFixture.h"

namespace tolvan::testing {
namespace {

using Handles = std::vector<engine::Handle<engine::GameObject>>;

// Builds scenery from JSON, lets its baking components act on creation or calls them directly, and
// checks the hierarchy, names, lists and log that remain. The settings in the JSON decide whether
// a bake runs at creation and whether sources are archived, disabled or destroyed. Some removals
// take effect only at the end of a frame, so tests call NextFrame before they look for what should
// be gone. The bake report is shared by all bakes and is reset around every test.
class MeshBakingComponentsTest : public SceneryFixture {
protected:
    // The report is reached through static calls and outlives a single test, so counts left by
    // another bake would change the line that the runtime bake test compares. Resetting on both
    // sides makes the result independent of test order.
    MeshBakingComponentsTest() { SceneBakeReport::Reset(); }
    ~MeshBakingComponentsTest() override { SceneBakeReport::Reset(); }

    // A fence group: two posts of one material and a gate, with the component's settings.
    static engine::GameObject* Fences(const std::string& settings) {
        // The settings are spliced in after the type entry's comma, so they must be one or more
        // complete JSON members without a trailing comma. Paths such as Gate name the children
        // built here.
        return Build(R"({"name": "Fences", "transform": {"position": [10, 0, 0]}, "components": [
            {"$type": "Tolvan.MeshBakingComponent", )" + settings + R"(}], "children": [)" +
                     Prop("Post A", "Fence", "[10, 0, 0]") + "," + Prop("Post B", "Fence", "[12, 0, 0]") + "," +
                     Prop("Gate", "Gate", "[14, 0, 0]") + "]}");
    }
};

TEST_F(MeshBakingComponentsTest, ARuntimeBakeArchivesTheChildrenInReverseAndKeepsTheExcludedOneInPlace) {
    // No sources treatment is given, so this runs with the default, which for a runtime bake of
    // all children moves the sources to an archive.
    engine::GameObject* fences = Fences(R"("GameObjectsToExclude": [{"$path": "Gate"}])");
    auto* baking = fences->GetComponent<MeshBakingComponent>();
    ASSERT_NE(baking, nullptr) << log.Output();
    ASSERT_TRUE(baking->IsBaked);
    // The two posts have left the group, the excluded gate has stayed, and the result has been
    // added after it.
    EXPECT_EQ(ChildNames(fences), (std::vector<std::string>{"Gate", "Runtime Baked Objects"}));
    engine::GameObject* archive = Root("Archive node");
    ASSERT_NE(archive, nullptr);
    // The order is part of the expectation: Post A was built first but comes last in the archive.
    EXPECT_EQ(ChildNames(archive), (std::vector<std::string>{"Post B", "Post A"}));
    EXPECT_TRUE(archive->ChildObject(0)->activeInHierarchy()) << "archived sources stay active";
    EXPECT_EQ(archive->transform()->position(), fences->transform()->position());

    engine::GameObject* result = baking->BakedObjectsRoot.Get();
    ASSERT_EQ(result->ChildObjectCount(), 1u) << "the gate's material stays out of the bake";
    // The two posts share the Fence material and merge into one mesh, so the eight vertices are
    // those of both posts together.
    EXPECT_EQ(VerticesOf(result->ChildObject(0)), 8u);
    // The gate is excluded and does not count as a renderer, which leaves two renderers and one
    // mesh.
    EXPECT_EQ(SceneBakeReport::Line(), "bake: 2 renderers \u2192 1 meshes");

    const auto bakeParent = [] {
        for (engine::GameObject* root : Roots())
            if (root->name() == "Fences(Clone) (Bake Parent)") return root;
        // The cast gives both return statements the same type; a bare nullptr would break the
        // lambda's return type deduction.
        return static_cast<engine::GameObject*>(nullptr);
    };
    // The temporary parent must be checked before the frame advances: it is still among the roots
    // with its destruction requested, and is gone only after NextFrame.
    ASSERT_NE(bakeParent(), nullptr) << "a runtime bake destroys its parent at the frame's end";
    EXPECT_TRUE(bakeParent()->IsDestroyRequested());
    NextFrame();
    EXPECT_EQ(bakeParent(), nullptr);
}

TEST_F(MeshBakingComponentsTest, WhatHappensAtCreationFollowsModeAndSwitch) {
    struct Case {
        const char* name;
        const char* settings;
        bool baked;
    };
    // Sources treatment 1 disables the sources in place, so a bake shows up as an extra child and
    // not as missing ones. Baking mode 1 is the pre-bake, which does not run at creation.
    const Case cases[] = {
        {"runtime bake switched off", R"("IsRuntimeBakingEnabled": false, "SourcesTreatment": 1)", false},
        {"pre-baked content", R"("BakingMode": 1, "SourcesTreatment": 1)", false},
        {"runtime bake", R"("SourcesTreatment": 1)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* fences = Fences(c.settings);
        EXPECT_EQ(fences->GetComponent<MeshBakingComponent>()->IsBaked, c.baked);
        // Three sources plus the baked result make four; without a bake the three sources remain.
        EXPECT_EQ(fences->ChildObjectCount(), c.baked ? 4u : 3u);
        // The left side is false both when no child has that name and when the child is inactive,
        // so a disabled source passes whether or not it was renamed.
        EXPECT_EQ(Child(fences, "Post A") != nullptr && Child(fences, "Post A")->activeSelf(), !c.baked);
        // Removed at once, so that the next case does not start with this group still in the
        // scene.
        engine::Object::DestroyImmediate(fences);
    }
}

TEST_F(MeshBakingComponentsTest, SelectedObjectsAreDestroyedAfterARuntimeBakeWithWhatTheBakeCouldNotCombine) {
    // Selection mode 1 bakes just the listed objects. The null entry shows that a gap in the list
    // does not stop the bake, and the skinned flag is a child that the bake cannot combine.
    engine::GameObject* fences = Build(R"({"name": "Fences", "components": [
        {"$type": "Tolvan.MeshBakingComponent", "SelectionMode": 1,
         "GameObjectsToInclude": [{"$path": "Post A"}, null]}], "children": [
        {"name": "Post A", "components": [{"$type": "Engine.MeshFilter", "mesh": "Quad"}, {"$type": "Engine.MeshRenderer"}],
         "children": [{"name": "Flag", "components": [{"$type": "Engine.SkinnedMeshRenderer"}]}, {"name": "Empty"}]},
        {"name": "Post B", "components": [{"$type": "Engine.MeshFilter", "mesh": "Quad"}, {"$type": "Engine.MeshRenderer"}]}]})");
    ASSERT_TRUE(fences->GetComponent<MeshBakingComponent>()->IsBaked);
    // The selected source is looked up only after a frame has passed, because a runtime
    // destruction need not be complete when the bake returns.
    NextFrame();
    EXPECT_EQ(Child(fences, "Post A"), nullptr) << "the flag and the empty child go with it";
    ASSERT_NE(Child(fences, "Post B"), nullptr);
    EXPECT_TRUE(Child(fences, "Post B")->activeSelf()) << "what was not selected is left alone";
}

TEST_F(MeshBakingComponentsTest, DisabledSourcesComeBackUnderTheirOwnNamesWhenUnbaked) {
    engine::GameObject* fences = Fences(R"("BakingMode": 1, "SourcesTreatment": 1)");
    auto* baking = fences->GetComponent<MeshBakingComponent>();
    // Creation did not bake, since the mode is the pre-bake, so the test starts it by hand, as an
    // authoring tool would.
    ASSERT_TRUE(baking->ExecuteBaking(MeshBakingMode::PreBake));
    EXPECT_EQ(Root("Fences (Bake Parent)"), nullptr) << "a pre-bake destroys its parent at once";
    // A disabled source carries a suffix until it is unbaked, so it has to be looked up under the
    // longer name. The pointer stays valid across the un-bake because the object is renamed and
    // reactivated, not recreated.
    engine::GameObject* postA = Child(fences, "Post A - [baking source]");
    ASSERT_NE(postA, nullptr);
    EXPECT_FALSE(postA->activeSelf());
    // Nothing is excluded here, so the gate is disabled along with both posts.
    EXPECT_EQ(baking->DisabledSources.size(), 3u);

    engine::GameObject* result = baking->BakedObjectsRoot.Get();
    // The result is inspected before the un-bake, which destroys it; the pointer must not be used
    // after that.
    EXPECT_EQ(result->name(), "Pre-Baked Objects");
    EXPECT_TRUE(baking->ExecuteUnbaking());
    EXPECT_TRUE(log.AnyContains("Disabled sources: 3"));
    EXPECT_EQ(postA->name(), "Post A");
    EXPECT_TRUE(postA->activeSelf());
    EXPECT_TRUE(baking->DisabledSources.empty());
    EXPECT_FALSE(baking->IsBaked);
    EXPECT_EQ(Child(fences, "Pre-Baked Objects"), nullptr) << "the result goes at once";
}

TEST_F(MeshBakingComponentsTest, ObstaclesAreCopiedIntoTheResultInTheOrderMet) {
    // The second obstacle is disabled and must still be copied, so both names are expected in the
    // order of the children.
    engine::GameObject* fences = Build(R"({"name": "Fences", "components": [
        {"$type": "Tolvan.MeshBakingComponent", "SourcesTreatment": 1}], "children": [)" +
                                       Prop("Post A", "Fence", "[1, 0, 0]", R"(, {"$type": "Engine.NavMeshObstacle", "radius": 0.25})") + "," +
                                       Prop("Post B", "Fence", "[2, 0, 0]", R"(, {"$type": "Engine.NavMeshObstacle", "enabled": false})") + "]}");
    engine::GameObject* result = fences->GetComponent<MeshBakingComponent>()->BakedObjectsRoot.Get();
    ASSERT_NE(result, nullptr);
    engine::GameObject* obstacles = Child(result, "NavMeshObstacles");
    ASSERT_NE(obstacles, nullptr);
    EXPECT_EQ(ChildNames(obstacles),
              (std::vector<std::string>{"NavMeshObstacle (Post A)", "NavMeshObstacle (Post B)"}));
    const engine::GameObject* first = obstacles->ChildObject(0);
    // The copy keeps its source's placement and settings: Post A stands at x = 1 with a radius of
    // 0.25.
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(first->GetComponent<engine::NavMeshObstacle>()->radius, 0.25f);
}

// The bakery places filtered groups under a filter node, but the component's result holds the
// combined renderer directly. The name still shows that it came from the filtered path, and the
// search for a filter includes inactive objects.
TEST_F(MeshBakingComponentsTest, AMoodFilteredRendererEndsInTheResultOutsideAnyFilterNode) {
    engine::GameObject* lamps = Build(R"({"name": "Lamps", "components": [
        {"$type": "Tolvan.MeshBakingComponent", "SourcesTreatment": 1}], "children": [
        {"name": "Night", "components": [{"$type": "Tolvan.LevelMoodFilteredObject", "MoodShowFlags": 8}], "children": [)" +
                                      Prop("Lamp", "Glow") + "]}]}");
    engine::GameObject* result = lamps->GetComponent<MeshBakingComponent>()->BakedObjectsRoot.Get();
    ASSERT_EQ(result->ChildObjectCount(), 1u);
    EXPECT_EQ(result->ChildObject(0)->name(), "Combined Level-Mood-Filtered Renderer");
    EXPECT_EQ(result->GetComponentInChildren<LevelMoodFilteredObject>(true), nullptr);
}

TEST_F(MeshBakingComponentsTest, AnEditedIncludeListLosesItsDuplicatesAndWarnsOnlyWhenItDidNotJustGrow) {
    engine::GameObject* fences = Fences(R"("BakingMode": 1, "SelectionMode": 1)");
    auto* baking = fences->GetComponent<MeshBakingComponent>();
    engine::GameObject* a = Child(fences, "Post A");
    engine::GameObject* b = Child(fences, "Post B");
    struct Case {
        const char* name;
        int32_t amountBefore;
        bool warned;
    };
    // The list has three entries in both cases. A previous amount of 2 means that an entry was
    // just added, so the duplicate is cleared quietly; a previous amount of 3 means that an
    // existing entry was changed, which earns the warning.
    for (const Case& c : {Case{"the list just grew", 2, false}, Case{"an entry was changed", 3, true}}) {
        SCOPED_TRACE(c.name);
        // Without this, a warning logged earlier could satisfy or spoil the check for the current
        // case.
        log.Clear();
        baking->GameObjectsToInclude = Handles{a, b, a};
        baking->oldGameObjectAmount = c.amountBefore;
        baking->OnGameObjectToBakeListChanged();
        // The first occurrence stays and the later one becomes null, so the list keeps its length
        // and the other entries keep their places. The stored amount follows that length, ready
        // for the next edit.
        EXPECT_EQ(baking->GameObjectsToInclude, (Handles{a, b, nullptr}));
        EXPECT_EQ(baking->oldGameObjectAmount, 3);
        EXPECT_EQ(log.Contains(engine::LogType::Warning,
                               "MeshBaking: Removing duplicate gameobject \"Post A\" from baking list."),
                  c.warned);
    }
    // The group itself is not one of its own children, so its entry is cleared, while Post A, a
    // direct child, is kept.
    baking->GameObjectsToExclude = Handles{a, fences, nullptr};
    baking->OnGameObjectToExcludeListChanged();
    EXPECT_EQ(baking->GameObjectsToExclude, (Handles{a, nullptr, nullptr})) << "only direct children may be excluded";
}

TEST_F(MeshBakingComponentsTest, TheSettingsPanelShowsWhatTheModeAndSelectionAllow) {
    // Runtime baking is switched off for the whole test, which is why the button about it is
    // expected in each runtime row, even the baked one.
    engine::GameObject* fences = Fences(R"("BakingMode": 1, "IsRuntimeBakingEnabled": false)");
    auto* baking = fences->GetComponent<MeshBakingComponent>();
    struct Case {
        MeshBakingMode mode;
        MeshBakingSelectionMode selection;
        bool baked;
        const char* comment;
        bool sourcesTreatment, toBake, toExclude, bakeButton, disabledButton;
    };
    using M = MeshBakingMode;
    using S = MeshBakingSelectionMode;
    // The last five values follow the field order: treatment, include list, exclude list, bake
    // button, disabled button. The treatment choice appears only for a pre-bake of all children,
    // and the baked row hides the exclude list that its unbaked twin in the first row shows.
    const Case cases[] = {
        {M::RuntimeBake, S::BakeAllChildren, false, "Sources will be destroyed at runtime.", false, false, true, false, true},
        {M::PreBake, S::BakeSelectedGameObjects, false, "Sources will be disabled", false, true, false, true, false},
        {M::PreBake, S::BakeAllChildren, false, "Sources will be archived", true, false, true, true, false},
        {M::RuntimeBake, S::BakeAllChildren, true, "Sources will be destroyed at runtime.", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment + std::string(c.baked ? ", baked" : ""));
        baking->BakingMode = c.mode;
        baking->SelectionMode = c.selection;
        baking->IsBaked = c.baked;
        EXPECT_EQ(baking->ShouldShowComment(), !c.baked);
        // The text is read after ShouldShowComment has run on the new settings, so keep these two
        // checks in this order. It is expected even in the baked row, where the comment is hidden.
        EXPECT_EQ(baking->Comment, c.comment);
        EXPECT_EQ(baking->ShouldShowSourcesTreatment(), c.sourcesTreatment);
        EXPECT_EQ(baking->ShouldShowGameObjectsToBake(), c.toBake);
        EXPECT_EQ(baking->ShouldShowGameObjectsToExclude(), c.toExclude);
        EXPECT_EQ(baking->ShouldShowBakeButton(), c.bakeButton);
        EXPECT_EQ(baking->ShouldShowRuntimeBakingDisabledButton(), c.disabledButton);
    }
    // The last row left the component baked and in runtime mode, so all three settings are put
    // back before this check.
    baking->IsBaked = false;
    baking->BakingMode = M::PreBake;
    baking->SelectionMode = S::BakeSelectedGameObjects;
    EXPECT_FALSE(baking->SourcesWontBeAddedToAssetBundles(baking->GameObjectsToInclude));
}

TEST_F(MeshBakingComponentsTest, TheLegacyComponentDropsItsUnbakedRootInGameAndRebakesUnderTheSameName) {
    // The previous result has the same name as the group itself. The path refers to the child, and
    // the rebake must replace that child, not the group.
    engine::GameObject* hills = Build(R"({"name": "Hills", "components": [
        {"$type": "Tolvan.LegacyMeshBakingComponent", "autoDestroyUnbakedObjectsInGame": false,
         "unbakedObjectsRoot": {"$path": "Unbaked"}, "bakedResult": {"$path": "Hills"}}], "children": [
        {"name": "Unbaked", "children": [)" + Prop("Hill 1", "Grass") + "," + Prop("Hill 2", "Grass") + R"(]},
        {"name": "Hills"}]})");
    auto* legacy = hills->GetComponent<LegacyMeshBakingComponent>();
    engine::GameObject* previous = legacy->bakedResult.Get();
    legacy->lastSavingPath = "Bakes/";
    legacy->Bake();
    ASSERT_NE(legacy->bakedResult.Get(), nullptr);
    // The old pointer is used only for comparison, because the rebake has already removed the
    // object behind it.
    EXPECT_NE(legacy->bakedResult.Get(), previous);
    EXPECT_EQ(legacy->bakedResult->name(), "Hills");
    EXPECT_EQ(ChildNames(hills), (std::vector<std::string>{"Unbaked", "Hills"})) << "the previous result is gone";
    EXPECT_TRUE(log.AnyContains("Saved: Bakes/"));

    legacy->autoDestroyUnbakedObjectsInGame = true;
    legacy->OnValidate();
    // Validation can run repeatedly, so the second call must leave the name alone and not append
    // the suffix again.
    legacy->OnValidate();
    EXPECT_EQ(legacy->unbakedObjectsRoot->name(), "Unbaked (Auto-Destroyed)");

    // The copy is what enters the game with automatic destruction switched on; the original keeps
    // its unbaked root, which the next steps still use.
    engine::GameObject* copy = engine::Object::Instantiate(hills);
    NextFrame();
    EXPECT_EQ(Child(copy, "Unbaked (Auto-Destroyed)"), nullptr) << "the game throws the originals away";

    // With no root assigned, Bake must report the reason in the log instead of using the empty
    // handle.
    legacy->unbakedObjectsRoot = nullptr;
    legacy->Bake();
    EXPECT_TRUE(log.AnyContains("Can't bake. No gameObject assigned to UnbakedObjectsRoot"));
}

}  // namespace
}  // namespace tolvan::testing
