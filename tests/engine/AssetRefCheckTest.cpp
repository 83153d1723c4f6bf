// References between the assets of a set of bundles: a reference to a missing asset
// withholds the asset that holds it, and whatever leans on that one, with a line each.

#include "engine/assets/AssetRefCheck.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetRefScanner.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/FileAssetBundle.h"
#include "engine/assets/FilteredAssetBundle.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "support/AssetRefTreeReader.h"

namespace tolvan::engine {
namespace {

using Json = nlohmann::json;

Json Doc(const Json& fields = Json::object()) {
    Json doc = fields;
    doc["$type"] = "Tolvan.SceneDesc";
    return doc;
}

Json Ref(const std::string& bundle, const std::string& path) { return AssetRef{bundle, path}; }

TEST(AssetRefCheckTest, ReferencesInsideTheSetOrToLoadedBundlesPass) {
    MemoryAssetBundle scenes("scenes"), loaded("loaded");
    scenes.Add("A", Doc({{"next", Ref("scenes", "B")}, {"list", Json::array({Ref("loaded", "X"), nullptr})}}));
    scenes.Add("B", Doc({{"deep", {{"in", {{"side", Ref("scenes", "A")}}}}}}));
    loaded.Add("X", Doc());
    const auto report = AssetRefCheck::Run(
        {&scenes}, [&](std::string_view name) { return name == "loaded" ? &loaded : nullptr; }, true);
    EXPECT_TRUE(report.Ok());
    EXPECT_TRUE(report.withheld.empty());
}

TEST(AssetRefCheckTest, ADanglingReferenceWithholdsItsAssetAndWhatLeansOnIt) {
    const auto shared = std::make_shared<MemoryAssetBundle>("scenes");
    MemoryAssetBundle& scenes = *shared;
    MemoryAssetBundle items("items");
    scenes.Add("Farm", Doc({{"item", Ref("items", "Gone")}}));
    scenes.Add("House", Doc({{"outside", Ref("scenes", "Farm")}}));
    scenes.Add("Yard", Doc({{"via", Json::array({Ref("scenes", "House")})}}));
    scenes.Add("Shed", Doc({{"item", Ref("items", "Hoe")}}));
    items.Add("Hoe", Doc());
    items.Add("Rake", Doc({{"$ref_like", 1}, {"bad", {{"$ref", 7}}}}));
    const auto report = AssetRefCheck::Run({&scenes, &items}, nullptr, true);

    EXPECT_EQ(report.withheld.at("scenes"), (std::vector<std::string>{"Farm", "House", "Yard"}));
    EXPECT_EQ(report.withheld.at("items"), (std::vector<std::string>{"Rake"}));
    ASSERT_EQ(report.errors.size(), 4u);
    EXPECT_EQ(report.errors[0].rfind("asset 'Rake' of bundle 'items' holds an ill-formed \"$ref\"", 0), 0u)
        << report.errors[0];
    EXPECT_EQ(report.errors[1],
              "asset 'Farm' of bundle 'scenes' refers to 'Gone' of bundle 'items', which does not exist");
    EXPECT_EQ(report.errors[2],
              "asset 'House' of bundle 'scenes' refers to 'Farm' of bundle 'scenes', which is withheld");
    EXPECT_EQ(report.errors[3],
              "asset 'Yard' of bundle 'scenes' refers to 'House' of bundle 'scenes', which is withheld");

    // What the check leaves of the bundle reads the withheld assets as absent.
    FilteredAssetBundle left(shared, report.withheld.at("scenes"));
    EXPECT_EQ(left.Name(), "scenes");
    EXPECT_EQ(left.AssetPaths(), (std::vector<std::string>{"Shed"}));
    EXPECT_FALSE(left.Contains("Farm"));
    EXPECT_FALSE(left.ReadText("House"));
    EXPECT_TRUE(left.ReadText("Shed"));
    std::vector<std::string> walked;
    left.ForEachText([&](std::string_view path, std::string_view text) {
        EXPECT_EQ(left.ReadText(path), text);
        walked.emplace_back(path);
    });
    EXPECT_EQ(walked, left.AssetPaths());

    // Paths handed over out of order, and twice, are withheld all the same.
    FilteredAssetBundle unsorted(shared, {"Yard", "Farm", "Yard", "House"});
    EXPECT_EQ(unsorted.AssetPaths(), (std::vector<std::string>{"Shed"}));
    EXPECT_FALSE(unsorted.Contains("Farm"));
}

// A downloaded bundle is read as a bundle file, whose texts are walked in the file's order:
// its check must report what the bundle it was written from reports.
TEST(AssetRefCheckTest, ABundleFileChecksAsTheBundleItWasWrittenFrom) {
    MemoryAssetBundle scenes("scenes");
    scenes.Add("Yard", Json{{"$type", "Tolvan.SceneDesc"}, {"next", AssetRef{"scenes", "House"}}});
    scenes.Add("House", Json{{"$type", "Tolvan.SceneDesc"}, {"next", AssetRef{"scenes", "Gone"}}});
    scenes.Add("Shed", Json{{"$type", "Tolvan.SceneDesc"}, {"next", AssetRef{"scenes", "Yard"}}});
    scenes.Add("Plain", Json{{"$type", "Tolvan.SceneDesc"}});
    const auto file = FileAssetBundle::FromBytes(BundleFile::Write(scenes), "scenes");
    ASSERT_TRUE(file.bundle) << file.error;
    EXPECT_EQ(file.bundle->AssetCount(), 4u);
    const auto fromFile = AssetRefCheck::Run({file.bundle.get()}, nullptr, true);
    const auto fromMemory = AssetRefCheck::Run({&scenes}, nullptr, true);
    EXPECT_EQ(fromFile.errors, fromMemory.errors);
    EXPECT_EQ(fromFile.withheld, fromMemory.withheld);
    EXPECT_EQ(fromFile.withheld.at("scenes"), (std::vector<std::string>{"House", "Shed", "Yard"}));
}

TEST(AssetRefCheckTest, AnUnknownBundleIsAnErrorOnlyWhenEveryBundleIsInSight) {
    MemoryAssetBundle scenes("scenes");
    scenes.Add("A", Doc({{"later", Ref("downloaded/later", "P")}}));
    EXPECT_TRUE(AssetRefCheck::Run({&scenes}, nullptr, false).Ok());
    const auto strict = AssetRefCheck::Run({&scenes}, nullptr, true);
    ASSERT_EQ(strict.errors.size(), 1u);
    EXPECT_EQ(
        strict.errors[0],
        "asset 'A' of bundle 'scenes' refers to 'P' of bundle 'downloaded/later', a bundle that is not in the set");
}

// Each link of the chain refers to the next, which comes after it in the set's order, and
// the last one dangles: a check that repeats whole passes needs one pass a link (its cost is
// bench/asset_ref_check.cpp's).
TEST(AssetRefCheckTest, ALongChainIsWithheldWhole) {
    constexpr int kLinks = 20000;
    MemoryAssetBundle chain("chain");
    const auto name = [](int i) { return fmt::format("L{:06}", i); };
    for (int i = 0; i < kLinks; ++i) chain.Add(name(i), Doc({{"next", Ref("chain", name(i + 1))}}));
    chain.Add("Free", Doc({{"self", Ref("chain", "Free")}}));

    const auto report = AssetRefCheck::Run({&chain}, nullptr, true);

    ASSERT_EQ(report.withheld.at("chain").size(), static_cast<std::size_t>(kLinks));
    EXPECT_FALSE(std::ranges::binary_search(report.withheld.at("chain"), std::string("Free")));
    ASSERT_EQ(report.errors.size(), static_cast<std::size_t>(kLinks));
    EXPECT_EQ(report.errors.front(), "asset 'L019999' of bundle 'chain' refers to 'L020000' of bundle 'chain', "
                                     "which does not exist");
    EXPECT_EQ(report.errors.back(), "asset 'L000000' of bundle 'chain' refers to 'L000001' of bundle 'chain', "
                                    "which is withheld");
}

// A caller that shows only the first lines still has every link withheld, and the rest
// counted: a check that writes only its limit must not report the set sound.
TEST(AssetRefCheckTest, ALineLimitCountsTheLinesItDoesNotWrite) {
    MemoryAssetBundle chain("chain");
    for (int i = 0; i < 5; ++i) chain.Add(fmt::format("L{}", i), Doc({{"next", Ref("chain", fmt::format("L{}", i + 1))}}));
    for (const std::size_t limit : {std::size_t{0}, std::size_t{2}, std::size_t{5}, std::size_t{9}}) {
        const auto report = AssetRefCheck::Run({&chain}, nullptr, true, limit);
        EXPECT_EQ(report.errors.size(), std::min<std::size_t>(limit, 5)) << limit;
        EXPECT_EQ(report.errors.size() + report.unwritten, 5u) << limit;
        EXPECT_EQ(report.withheld.at("chain").size(), 5u) << limit;
        EXPECT_FALSE(report.Ok()) << limit;
    }
    const auto first = AssetRefCheck::Run({&chain}, nullptr, true, 1);
    EXPECT_EQ(first.errors[0], "asset 'L4' of bundle 'chain' refers to 'L5' of bundle 'chain', which does not exist");
}

// The streaming reader must find what a reader of the whole tree finds.
TEST(AssetRefScannerTest, FindsTheReferencesATreeReaderFinds) {
    const AssetRef a{"b", "A"}, c{"b", "C"};
    struct Case {
        const char* text;
        std::optional<std::vector<AssetRef>> refs;
        std::size_t malformed = 0;
    };
    const Case cases[] = {
        {R"({"x": [1, {"$ref": {"bundle": "b", "path": "A"}}, null], "y": {"z": {"$ref": {"path": "C", "bundle": "b"}}}})",
         std::vector{a, c}},
        // An object holding "$ref" is the reference; what its other keys hold is not.
        {R"({"inner": {"$ref": {"bundle": "b", "path": "C"}}, "$ref": {"bundle": "b", "path": "A"}})", std::vector{a}},
        {R"({"$ref": {"bundle": "b", "path": "A"}, "after": [{"$ref": 1}]})", std::vector{a}},
        {R"({"\u0024ref": {"bundle": "b", "path": "A"}})", std::vector{a}},
        {R"({"$ref": {"bundle": "b", "path": "C"}, "$ref": {"bundle": "b", "path": "A"}})", std::vector{a}},
        {R"([{"$ref": 7}, {"$ref": {"bundle": "b"}}, {"$ref": {"bundle": "b", "path": "A"}}])", std::vector{a}, 2},
        {R"({"$ref_like": 1, "name": "$ref"})", std::vector<AssetRef>{}},
        {R"({"$ref": {"bundle": "b", "path": "A"})", std::nullopt},
        {"not json at all, though it says $ref", std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> malformed;
        EXPECT_EQ(AssetRefScanner::Scan(c.text, malformed), c.refs) << c.text;
        EXPECT_EQ(malformed.size(), c.malformed) << c.text;
    }
}

// Texts at the edges of the grammar: the scanner must refuse what the tree reader refuses
// and find what it finds, errors included.
TEST(AssetRefScannerTest, AgreesWithATreeReaderOnTrickyTexts) {
    const std::string ref = R"({"$ref": {"bundle": "b", "path": "p"}})";
    const auto in = [&](const std::string& value) { return "[" + value + ", " + ref + "]"; };
    const auto named = [](const std::string& string) {
        return R"({"$ref": {"bundle": "b", "path": ")" + string + "\"}}";
    };
    const auto nested = [&](int depth) { return std::string(depth, '[') + ref + std::string(depth, ']'); };
    std::vector<std::string> texts = {
        ref,
        // Escapes, surrogate pairs and what a string may not hold.
        named(R"(\"\\\/\b\f\n\r\t)"), named(R"(\u00e9\u20AC\u0000x)"), named(R"(\ud83d\ude00)"),
        named(R"(\ud83d)"), named(R"(\ud83d\n)"), named(R"(\ude00)"), named(R"(\ud83d\ud83d)"),
        named(R"(\ud83d\u0041)"), named(R"(\u12g4)"), named(R"(\u12)"), named(R"(\x)"), named("tab\there"),
        named("nul\x01"), named("del\x7f"), named("\xE2\x82\xAC"), named("\xF0\x9F\x98\x80"), named("\xC0\x80"),
        named("\xC2"), named("\xED\xA0\x80"), named("\xED\x9F\xBF"), named("\xF4\x90\x80\x80"),
        named("\xF4\x8F\xBF\xBF"), named("\xE0\x80\x80"), named("\xE0\xA0\x80"), named("\xF0\x8F\xBF\xBF"),
        named("\xE2\x82"), named("\xFF"), named("\x80"), named("\xF5\x80\x80\x80"),
        // Numbers.
        in("-0"), in("1e5"), in("01"), in("1."), in(".5"), in("-"), in("1e"), in("1e+"), in("1E-5"), in("+1"),
        in("-01"), in("1e400"), in("-1e400"), in("1e-400"), in("18446744073709551616"), in("1" + std::string(400, '0')),
        in("1" + std::string(300, '0') + ".5"), in("1.7976931348623157e308"), in("1.8e308"), in("0.0e0"), in("2.."),
        // Literals, whitespace, what may follow the value.
        in("true"), in("false"), in("null"), in("tru"), in("nul"), in("True"), in("truex"), in("[1,]"), in("{\"a\":1,}"),
        ref + " x", ref + "}", ref + std::string("\0junk", 5), ref + std::string(" \0", 2), std::string("\0", 1) + ref,
        "\xEF\xBB\xBF" + ref, "\xEF\xBB" + ref, " \t\r\n" + ref + " \t\r\n", "\f" + ref, "", " ", "\"$ref\"",
        "/* $ref */ " + ref, ref + ref, "[" + ref + "," + ref + "]",
        // Depth, the reference's own object included.
        nested(AssetRefScanner::kMaxDepth - 2), nested(AssetRefScanner::kMaxDepth - 1),
        std::string(AssetRefScanner::kMaxDepth, '[') + "1" + std::string(AssetRefScanner::kMaxDepth, ']') + "$ref",
        std::string(AssetRefScanner::kMaxDepth + 1, '[') + std::string(AssetRefScanner::kMaxDepth + 1, ']') + "$ref",
        // A later member of the same name replaces the earlier one.
        R"({"a": )" + ref + R"(, "a": 1})", R"({"a": )" + ref + R"(, "b": [)" + ref + R"(], "a": {"x": )" + ref + "}}",
        R"({"a": )" + ref + R"(, "\u0061": 2})", R"({"a": [{"$ref": 7}], "a": 0, "c": {"$ref": 8}})",
        R"({"a": 1, "a": )" + ref + "}", R"({"a": {"a": )" + ref + R"(, "a": 2}, "b": )" + ref + "}",
        R"({"$ref": {"bundle": "x", "bundle": 1, "path": "p"}})", R"({"$ref": {"bundle": 1, "bundle": "x", "path": "p"}})",
        R"({"$ref": 1, "$ref": {"bundle": "b", "path": "p"}})", R"({"$ref": {"bundle": "b", "path": "p"}, "$ref": 1})",
        // "$ref" spelled in other places and other ways.
        R"({"name": "{\"$ref\": {\"bundle\": \"b\", \"path\": \"p\"}}"})", R"({"\u0024ref": {"bundle": "b", "path": "p"}})",
        R"({"$re\u0066": {"b\u0075ndle": "b", "pat\u0068": "p"}})", R"({"$ref ": 1, "$REF": 2})",
        R"({"x": {"$ref": 1}, "$ref": {"bundle": "b", "path": "p"}})",
        // The shapes a reference's value may take.
        R"({"$ref": null})", R"({"$ref": []})", R"({"$ref": "s"})", R"({"$ref": {"bundle": "b"}})",
        R"({"$ref": {"path": "p"}})", R"({"$ref": {"bundle": "b", "path": 1}})", R"({"$ref": {}})",
        R"({"$ref": {"bundle": "b", "path": "p", "extra": [1, {"$ref": 1}]}})", R"({"$ref": )" + ref + "}",
        R"({"$ref": {"bundle": "", "path": ""}})", R"({"$ref": {"bundle": null, "path": "p"}})",
    };
    // Long strings are skipped a block at a time: every byte that ends or breaks a plain run,
    // at every place in and across a block.
    for (const char* stop : {"\"", "\\n", "\x01", "\x7f", "\xC3\xA9", "\xC3", "\x80", "\xFF"}) {
        for (std::size_t at = 0; at < 40; ++at) {
            texts.push_back(named(std::string(at, 'a') + stop + std::string(40 - at, 'z')));
        }
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(testing::ScanRefs(text), testing::ReadTreeRefs(text)) << ::testing::PrintToString(text);
    }
}

TEST(AssetRefScannerTest, RefusesWhatTheAssetReaderRefuses) {
    std::vector<std::string> malformed;
    const std::string deep = std::string(AssetRefScanner::kMaxDepth, '[') + "{\"$ref\": 1}" +
                             std::string(AssetRefScanner::kMaxDepth, ']');
    EXPECT_EQ(AssetRefScanner::Scan(deep, malformed), std::nullopt);
    const std::string fits = std::string(AssetRefScanner::kMaxDepth - 1, '[') + "{\"$ref\": 1}" +
                             std::string(AssetRefScanner::kMaxDepth - 1, ']');
    EXPECT_EQ(AssetRefScanner::Scan(fits, malformed), std::vector<AssetRef>{});
    EXPECT_EQ(malformed.size(), 1u);
    EXPECT_EQ(malformed.front().rfind("an ill-formed \"$ref\" (", 0), 0u) << malformed.front();
    const std::string huge = "[\"$ref\"" + std::string(AssetRefScanner::kMaxBytes, ' ') + "]";
    EXPECT_EQ(AssetRefScanner::Scan(huge, malformed), std::nullopt);
}

}  // namespace
}  // namespace tolvan::engine
