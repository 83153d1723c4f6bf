// The source form of a bundle, read alike by the pack step and by test fixtures.

#include "engine/assets/BundleSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BundleFile.h"
#include "engine/assets/FileAssetBundle.h"

namespace tolvan::engine {
namespace {

// Both sides of the document check are parsed before they are compared, so the spacing and key
// order of the text that ReadText returns do not matter. The second asset refers to the first
// through "$ref"; parsing accepts this without the test resolving it.
TEST(BundleSourceTest, ReadsEveryAssetAsItsDocument) {
    const auto read = BundleSource::Parse(R"({"name": "scenes/farm", "assets": {
        "Assets/Scenes/Farm.asset": {"$type": "Tolvan.SceneDesc", "SceneLevelName": "Farm"},
        "Assets/Scenes/House.asset": {"$type": "Tolvan.SceneDesc", "next": {"$ref": {"bundle": "scenes/farm", "path": "Assets/Scenes/Farm.asset"}}}
    }})",
                                          "farm.bundle.json");
    ASSERT_TRUE(read.bundle) << read.error;
    EXPECT_EQ(read.bundle->Name(), "scenes/farm");
    EXPECT_EQ(read.bundle->AssetPaths(),
              (std::vector<std::string>{"Assets/Scenes/Farm.asset", "Assets/Scenes/House.asset"}));
    EXPECT_EQ(nlohmann::json::parse(*read.bundle->ReadText("Assets/Scenes/Farm.asset")),
              nlohmann::json::parse(R"({"$type": "Tolvan.SceneDesc", "SceneLevelName": "Farm"})"));
}

TEST(BundleSourceTest, ThePackedFileHoldsWhatTheSourceHolds) {
    // "B" stands before "A" so that the order of the paths matters: the packed file must list them
    // in the same order as the source bundle does. The escaped letter, the null and the nested
    // array are values that a careless round trip could change.
    const auto source = BundleSource::Parse(R"({"name": "records/items", "assets": {
        "B": {"$type": "Tolvan.ItemDesc", "id": 2, "name": "Zw\u00f6lf"},
        "A": {"$type": "Tolvan.ItemDesc", "id": 1, "tags": [1, 2, {"x": null}]}}})",
                                            "items.bundle.json");
    ASSERT_TRUE(source.bundle) << source.error;
    const auto packed = FileAssetBundle::FromBytes(BundleFile::Write(*source.bundle), "packed");
    ASSERT_TRUE(packed.bundle) << packed.error;
    EXPECT_EQ(packed.bundle->Name(), source.bundle->Name());
    // The loop below visits only the source's paths, so an extra asset in the packed file would
    // show up here and nowhere else.
    ASSERT_EQ(packed.bundle->AssetPaths(), source.bundle->AssetPaths());
    for (const std::string& path : source.bundle->AssetPaths()) {
        // Here the texts are compared as they are, not as parsed JSON, so packing must keep even
        // the formatting that the source bundle gives out.
        EXPECT_EQ(packed.bundle->ReadText(path), source.bundle->ReadText(path)) << path;
    }
}

TEST(BundleSourceTest, RefusesWhatCannotBecomeABundle) {
    struct Case {
        const char* name;
        const char* text;
        // The message without its prefix; the check below puts the name that was passed to Parse
        // and a colon in front.
        std::string error;
    };
    // In the first case the text is one byte long and the parser fails where the second byte
    // should be, hence "at byte 2". The last two cases put the repeated key at different depths,
    // once among the asset paths and once inside an asset, and both must be refused rather than
    // letting one value win.
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON (at byte 2)"},
        {"not an object", "[]", "the source is not an object"},
        {"no name", R"({"assets": {}})", "the source has no \"name\""},
        {"name that climbs out", R"({"name": "../x", "assets": {}})", "\"../x\" is not a valid bundle name"},
        {"no assets", R"({"name": "a"})", "the source has no \"assets\" object"},
        {"asset not an object", R"({"name": "a", "assets": {"P": 1}})",
         "the asset 'P' names no \"$type\" of the form \"Tolvan.<Class>\""},
        {"no $type", R"({"name": "a", "assets": {"P": {"id": 1}}})",
         "the asset 'P' names no \"$type\" of the form \"Tolvan.<Class>\""},
        {"$type of another form", R"({"name": "a", "assets": {"P": {"$type": "System.String"}}})",
         "the asset 'P' names no \"$type\" of the form \"Tolvan.<Class>\""},
        {"duplicate asset path", R"({"name": "a", "assets": {"P": {"$type": "Tolvan.A"}, "P": {"$type": "Tolvan.B"}}})",
         "the key 'P' appears twice in one object"},
        {"duplicate field", R"({"name": "a", "assets": {"P": {"$type": "Tolvan.A", "id": 1, "id": 2}}})",
         "the key 'id' appears twice in one object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = BundleSource::Parse(c.text, "x.bundle.json");
        EXPECT_FALSE(read.bundle);
        EXPECT_EQ(read.error, "x.bundle.json: " + c.error);
    }
}

TEST(BundleSourceTest, TypeNamesAreTolvanClassNames) {
    for (const char* good : {"Tolvan.ToolDesc", "Tolvan.A", "Tolvan.DesignDbIndex2"}) {
        EXPECT_TRUE(BundleSource::IsTypeName(good)) << good;
    }
    // Each entry breaks the form in one way: nothing after the dot, a lower-case first letter, a
    // missing or lower-case prefix, a space, or a second dot.
    for (const char* bad :
         {"", "Tolvan.", "Tolvan.toolDesc", "ToolDesc", "tolvan.ToolDesc", "Tolvan.Tool Desc", "Tolvan.Tool.Desc"}) {
        EXPECT_FALSE(BundleSource::IsTypeName(bad)) << bad;
    }
}

}  // namespace
}  // namespace tolvan::engine
