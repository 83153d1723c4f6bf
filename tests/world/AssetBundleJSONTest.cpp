// The bundle index, read from "assetbundles.json" and the app's "Config/BundledAssetBundles".

#include "world/assets/AssetBundleJSON.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

// The second entry leaves out "Crc", and the parse still succeeds with 0 in its place. The first
// entry's value is 2^32 - 1, the largest unsigned 32-bit number, so a signed 32-bit field would
// not hold it.
TEST(AssetBundleJSONTest, ReadsEveryEntryInOrder) {
    std::string error;
    const auto index = AssetBundleJSON::Parse(R"({"BundleList": [
        {"FileName": "index/index-designdb", "Crc": 4294967295, "Stage": 0},
        {"FileName": "records/items", "Stage": 2}]})",
                                              error);
    ASSERT_TRUE(index) << error;
    ASSERT_EQ(index->BundleList.size(), 2u);
    EXPECT_EQ(index->BundleList[0].FileName, "index/index-designdb");
    EXPECT_EQ(index->BundleList[0].Crc, 4294967295);
    EXPECT_EQ(index->BundleList[1].Stage, AssetStage::All);
    EXPECT_EQ(index->BundleList[1].Crc, 0);
}

// One bad entry fails the whole parse, even when the entries before it are good: the row with "b"
// has a valid entry 0 and still gives nothing but an error for entry 1. The number in brackets
// counts from zero.
TEST(AssetBundleJSONTest, AnIndexWithoutItsListOrWithABadEntryIsAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON (at byte 1)"},
        {"[]", "\"BundleList\" must be a list"},
        {R"({})", "\"BundleList\" must be a list"},
        {R"({"BundleList": null})", "\"BundleList\" must be a list"},
        {R"({"BundleList": [7]})", "BundleList[0]: not an object"},
        {R"({"BundleList": [{"Crc": 1}]})", "BundleList[0]: \"FileName\" must be a string"},
        {R"({"BundleList": [{"FileName": "a"}, {"FileName": "b", "Crc": "x"}]})",
         "BundleList[1]: \"Crc\" must be a whole number"},
        {R"({"BundleList": [{"FileName": "a", "Stage": 3}]})", "BundleList[0]: \"Stage\" must be 0, 1 or 2"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        // The returned value is empty on failure and the reason comes back through the string. The
        // whole text is compared, so rewording a message in the parser breaks its row here.
        EXPECT_FALSE(AssetBundleJSON::Parse(text, error));
        EXPECT_EQ(error, expected);
    }
}

}  // namespace
}  // namespace tolvan
