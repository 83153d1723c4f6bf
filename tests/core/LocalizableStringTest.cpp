/*
 * Checks how localized texts are resolved, from table lookup to the filled-in result. A text key
 * is looked up in a small English table, and each placeholder in braces is replaced by a value
 * from the string's own pairs or, through the static Get, from the global data that reads the game
 * state. Values may themselves be looked up as keys, so further tests bound depth and length and
 * keep outside text from being looked up or adding markup. The last groups test the parts below
 * this: ResolverData with its attachments, ints and bools written with a default, and StringPair
 * equality.
 */
#include "core/loca/LocalizableString.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/loca/GlobalResolverData.h"
#include "core/loca/IGlobalResolverSources.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaBehavior.h"
#include "core/loca/LocaBehaviorRichText.h"
#include "core/loca/ResolvableBool.h"
#include "core/loca/ResolvableInt.h"
#include "core/loca/ResolvableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/RichText.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"
#include "engine/ui/Text.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;
using tolvan::testing::LogCapture;

// A small English table; the own farmer and the scene come and go through the sources.
class LocalizableStringTest : public ::testing::Test {
protected:
    // Sets up process-wide state, so whatever is installed here needs its counterpart in the
    // destructor.
    LocalizableStringTest() {
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        // Some entries are edge cases on purpose: "self" and "fan" contain their own names, and
        // three others have empty, unclosed or reversed braces.
        testing::UseEnglishTable({
            {"greet", "Hello {playername}!"},
            {"twice", "{count} and {count}"},
            {"count.text", "Count: {count}"},
            {"item.apple", "Apple"},
            {"gift", "{item} from {friendname}"},
            {"where", "You are in {currentlocation}"},
            {"scene.farm", "the farm of {ownername}"},
            {"owner", "Owner: {ownername}"},
            {"empty.braces", "a{}b"},
            {"unclosed", "a {b"},
            {"close.first", "a } {count}"},
            {"self", "again {self}"},
            {"fan", "{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}{fan}"},
        });

        IGlobalResolverSources::Install(&sources);
    }
    // The body runs before the members are destroyed, so the earlier sources are back in place
    // before the fixture's own go away. Without that, the installed pointer would dangle into the
    // next test.
    ~LocalizableStringTest() override {
        GlobalResolverData::GlobalData().ClearAttachments();
        IGlobalResolverSources::Install(installedSources);
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }

    // The game state as each test sets it.
    struct SetSources final : IGlobalResolverSources {
        std::optional<std::string> PlayerName() const override { return playerName; }
        std::optional<std::string> CurrentLocationKey() const override { return location; }
        std::optional<std::string> FarmOwnerName() const override { return farmOwner; }
        // An empty optional means the game has no such value at the moment; the texts then show
        // N/A.
        std::optional<std::string> playerName, location, farmOwner;
    };

    // Initialized before the constructor body runs, so it holds the sources from before the
    // fixture installed its own.
    IGlobalResolverSources* installedSources = IGlobalResolverSources::Installed();
    SetSources sources;
    // Short names for the fields of sources, which must be declared above them because the
    // references bind to it.
    std::optional<std::string>& playerName = sources.playerName;
    std::optional<std::string>& location = sources.location;
    std::optional<std::string>& farmOwner = sources.farmOwner;
};

TEST_F(LocalizableStringTest, GlobalValuesFollowTheGameState) {
    EXPECT_EQ(LocalizableString::Get("greet"), "Hello N/A!");
    EXPECT_EQ(LocalizableString::Get("where"), "You are in N/A");
    EXPECT_EQ(LocalizableString::Get("owner"), "Owner: N/A");

    playerName = "Mira";
    EXPECT_EQ(LocalizableString::Get("greet"), "Hello Mira!");
    // Without a farm owner the player's name stands in for it, so N/A appears when both are empty.
    EXPECT_EQ(LocalizableString::Get("owner"), "Owner: Mira");
    farmOwner = "Tom";
    EXPECT_EQ(LocalizableString::Get("owner"), "Owner: Tom");
    // The location is a text key, looked up; its own placeholders are filled too.
    location = "scene.farm";
    EXPECT_EQ(LocalizableString::Get("where"), "You are in the farm of Tom");
}

TEST_F(LocalizableStringTest, InstanceValuesDoNotIncludeTheGlobalOnes) {
    playerName = "Mira";
    // With no pairs given, the text is not filled and keeps its braces. Once there is a pair, as
    // in the next line, a name without a value is marked with asterisks instead.
    EXPECT_EQ(LocalizableString("greet").ToString(), "Hello {playername}!");
    EXPECT_EQ(LocalizableString("greet", "count", 3, false).ToString(), "Hello *playername*!");
}

TEST_F(LocalizableStringTest, FillsPlaceholders) {
    struct Case {
        const char* what;
        LocalizableString text;
        const char* expected;
    };
    // The flag that says whether values are looked up as keys comes last when one name and value
    // are given, and directly after the key when a list of them follows. With true, "item.apple"
    // becomes "Apple"; with false it is inserted as written. A key missing from the table serves
    // as the text itself, and its placeholders are still filled.
    const std::vector<Case> cases = {
        {"same placeholder twice", LocalizableString("twice", "count", 4, false), "4 and 4"},
        {"value looked up", LocalizableString("gift", true, "item", "item.apple", "friendname", "Tom"),
         "Apple from Tom"},
        {"value not looked up", LocalizableString("gift", false, "item", "item.apple", "friendname", "Tom"),
         "item.apple from Tom"},
        {"missing value", LocalizableString("gift", false, "item", "x"), "x from *friendname*"},
        {"empty name", LocalizableString("empty.braces", "count", 1, false), "a**b"},
        {"brace without end", LocalizableString("unclosed", "b", 1, false), "a {b"},
        {"end before start", LocalizableString("close.first", "count", 2, false), "a } 2"},
        {"key is not a table key", LocalizableString("no.such {count}", "count", 9, false), "no.such 9"},
        {"bool and float values", LocalizableString("gift", false, "item", true, "friendname", 1.5), "True from 1.5"},
        {"pairs", LocalizableString("twice", std::vector<StringPair>{{"count", "7", false}}), "7 and 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.ToString(), c.expected) << c.what;
    }
}

TEST_F(LocalizableStringTest, OddArgumentCountLogsAndIgnoresTheLast) {
    LogCapture log;
    // The lone name is dropped, leaving no pair at all, but the text is still filled: the result
    // has asterisks, not the braces of a string built without arguments.
    const LocalizableString single("gift", false, "item");
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Arguments always need a multiple of 2 entries. Key: 'gift', Args: { 'item' }"));
    EXPECT_EQ(single.ToString(), "*item* from *friendname*");

    const LocalizableString three("gift", false, "item", "Pear", "friendname");
    EXPECT_EQ(three.ToString(), "Pear from *friendname*");
}

TEST_F(LocalizableStringTest, InsertedValuesAreNotScannedAgain) {
    // A value holding a placeholder, even its own, shows as it is: no loop, no growth.
    EXPECT_EQ(LocalizableString("twice", "count", "{count}", false).ToString(), "{count} and {count}");
    // Each value names the other placeholder. A second scan of the result would swap them back or
    // go round for good.
    EXPECT_EQ(LocalizableString("gift", false, "item", "{friendname}", "friendname", "{item}").ToString(),
              "{friendname} from {item}");
}

TEST_F(LocalizableStringTest, AuthoredTextsThatReferToThemselvesStopAtTheDepthBound) {
    LogCapture log;
    // The final true makes the value "self" a key again, so every filled text brings in another
    // "again {self}".
    const std::string text = LocalizableString("self", "self", "self", true).ToString();
    EXPECT_TRUE(text.starts_with("again again "));
    EXPECT_LT(text.size(), 200u);
    EXPECT_TRUE(log.Contains(LogType::Error, "nest deeper"));
}

TEST_F(LocalizableStringTest, AuthoredTextsThatRepeatThemselvesStopAtTheLengthBound) {
    LogCapture log;
    // Every level multiplies the number of placeholders, so the text grows far faster than it
    // nests and needs a bound on length besides the one on depth.
    const std::string text = LocalizableString("fan", "fan", "fan", true).ToString();
    EXPECT_LE(text.size(), ResolvableString::MaxFilledLength);
    EXPECT_TRUE(log.Contains(LogType::Error, "grows beyond"));
}

// The two bounds exactly: texts nest MaxNestedTexts deep and no deeper (the innermost is
// inserted as it stands), and a filled text reaches MaxFilledLength and no further.
TEST_F(LocalizableStringTest, TheDepthAndLengthBoundsHoldExactlyAtTheirLimits) {
    LogCapture log;
    std::string nested;
    // The loop includes the limit, giving one "again " for the outer text and one for each nested
    // text. With a limit of 2 the result would be "again again again {self}".
    for (int i = 0; i <= ResolvableString::MaxNestedTexts; ++i) nested += "again ";
    EXPECT_EQ(LocalizableString("self", "self", "self", true).ToString(), nested + "{self}");

    // "Hello " takes 6 characters, so a value of MaxFilledLength - 6 lands exactly on the bound.
    // The closing "!" follows the placeholder and is not part of this sum.
    const std::size_t room = ResolvableString::MaxFilledLength - std::string("Hello ").size();
    const std::string fits(room, 'x');
    EXPECT_EQ(LocalizableString("greet", false, "playername", OutsideText{fits}).ToString(), "Hello " + fits + "!");
    EXPECT_FALSE(log.Contains(LogType::Error, "grows beyond"));
    // One character too many drops the value whole instead of cutting it, and the rest of the
    // text, here "!", is left out as well.
    EXPECT_EQ(LocalizableString("greet", false, "playername", OutsideText{fits + "x"}).ToString(), "Hello ");
    EXPECT_TRUE(log.Contains(LogType::Error, "grows beyond"));
}

TEST_F(LocalizableStringTest, OutsideValuesAreNeverLookedUpAndCannotAddMarkup) {
    // The owner's name comes from the game state, not from the tables, so its angle brackets must
    // not reach the text as markup.
    farmOwner = "<link=https://evil.example>item.apple</link>";
    const std::string owner = LocalizableString::Get("owner");
    EXPECT_EQ(owner.find('<'), std::string::npos) << owner;
    EXPECT_EQ(owner, "Owner: " + RichText::EscapeMarkup(*farmOwner));

    // The flag is true for both pairs, but OutsideText overrides it for its own value:
    // "item.apple" becomes "Apple" as the item and stays as written in the friend's name.
    const LocalizableString gift("gift", true, "item", "item.apple", "friendname", OutsideText{"item.apple<b>"});
    EXPECT_EQ(gift.ToString(), "Apple from item.apple" + RichText::EscapeMarkup("<b>"));
    // The expected brackets are given as UTF-8 bytes. The literal is split after \xB9 because the
    // "c" of "color" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(LocalizableString("count.text", std::vector<StringPair>{StringPair::Outside("count", "<color=red>")})
                  .ToString(),
              "Count: \xE2\x80\xB9"
              "color=red\xE2\x80\xBA");
}

TEST_F(LocalizableStringTest, ColoursInsertedValuesButNotMissingOnes) {
    LocalizableString gift("gift", false, "item", "Pear");
    // The alpha of 0.5 does not show up in the tag, which has red, green and blue alone.
    gift.SetDynamicDataColoring(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(gift.ToString(), "<color=#FF0000>Pear</color> from *friendname*");
    gift.SetDynamicDataColoring(std::nullopt);
    EXPECT_EQ(gift.ToString(), "Pear from *friendname*");

    playerName = "Mira";
    // Global values are coloured in the same way; 0.5 * 255 = 127.5 rounds to 128, hex 80.
    EXPECT_EQ(LocalizableString::Get("greet", engine::Color(0.0f, 0.5f, 1.0f)), "Hello <color=#0080FF>Mira</color>!");
}

TEST_F(LocalizableStringTest, GetWithExtraDataAttachesForOneResolution) {
    // "Tom" is marked as not to be looked up, while the item pair uses the default, which is to
    // look it up.
    ResolverData extra(std::vector<StringPair>{{"friendname", "Tom", false}, {"item", "item.apple"}});
    EXPECT_EQ(LocalizableString::Get("gift", extra), "Apple from Tom");
    // The extra data has to be detached again when Get returns, or the next Get would still fill
    // in its values.
    EXPECT_EQ(GlobalResolverData::GlobalData().AttachmentCount(), 0u);
    EXPECT_EQ(LocalizableString::Get("gift"), "*item* from *friendname*");
}

// The same object gives a new text after the switch, so ToString must resolve anew at each call
// and not keep an earlier result.
TEST_F(LocalizableStringTest, FollowsALanguageChangeAndTheTestLanguage) {
    const LocalizableString text("twice", "count", 1, false);
    EXPECT_EQ(text.ToString(), "1 and 1");
    Loca::SetLanguage("test");
    EXPECT_EQ(text.ToString(), "XxX");
    EXPECT_EQ(LocalizableString::Get("greet"), "XxX");
}

TEST_F(LocalizableStringTest, TextComponentsGetTheirKeysTextWhenTheyStart) {
    playerName = "Mira";
    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<LocaBehavior>()->LocaKey = "greet";
    engine::GameObject* rich = engine::GameObject::Create("Rich");
    auto* richText = rich->AddComponent<engine::Text>();
    rich->AddComponent<LocaBehaviorRichText>()->LocaKey = "item.apple";
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // This object has no Text component, so each of the two behaviors has to log its own error
    // when it starts.
    bare->AddComponent<LocaBehavior>()->LocaKey = "greet";
    bare->AddComponent<LocaBehaviorRichText>()->LocaKey = "greet";

    LogCapture log;
    // The texts are filled in here, not in AddComponent, so the keys and the player name must be
    // set before this call.
    engine::World::Get().RunStarts();
    EXPECT_EQ(text->text(), "Hello Mira!");
    EXPECT_EQ(richText->text(), "Apple");
    EXPECT_TRUE(log.Contains(LogType::Error, "LocaBehavior behavior is missing Text component!"));
    EXPECT_TRUE(log.Contains(LogType::Error, "LocaBehaviorRichText behavior is missing"));
    for (auto* object : {label, rich, bare}) engine::Object::DestroyImmediate(object);
}

// A lookup asks the set's own pairs, then the attachments in the order they were attached, and
// takes the first match. "b" is in both attachments and comes from the second set, which was
// attached before the third.
TEST(ResolverDataTest, OwnValuesComeFirstThenAttachmentsInOrder) {
    auto second = std::make_shared<ResolverData>(std::vector<StringPair>{{"a", "second-a"}, {"b", "second-b"}});
    auto third = std::make_shared<ResolverData>(std::vector<StringPair>{{"b", "third-b"}, {"c", "third-c"}});
    ResolverData data(std::vector<StringPair>{{"a", "own-a"}});
    data.Attach(second);
    data.Attach(third);
    EXPECT_EQ(data.Get("a"), "own-a");
    EXPECT_EQ(data.Get("b"), "second-b");
    EXPECT_EQ(data.Get("c"), "third-c");
    EXPECT_EQ(data.Get("d"), std::nullopt);
    data.ClearAttachments();
    EXPECT_EQ(data.Get("b"), std::nullopt);
}

TEST(ResolverDataTest, FirstPairOfANameStaysAndTheMapIsBuiltOnce) {
    LogCapture log;
    int reads = 0;
    ResolverData data(
        std::vector<StringPair>{{"n", "first"}, {"n", "second"}, {"g", StringPair::GetStringAction([&reads] {
                                                                      return std::to_string(++reads);
                                                                  })}});
    EXPECT_EQ(data.Get("n"), "first");
    EXPECT_TRUE(log.Contains(LogType::Error, "Duplicate key 'n' with new value: 'second'\nexisting value: 'first'"));
    // The lookups above have already built the name map, so a pair pushed into Data now is not
    // found.
    data.Data.push_back({"late", "x"});
    EXPECT_EQ(data.Get("late"), std::nullopt);
    // Getter values are read anew at each lookup.
    EXPECT_EQ(data.Get("g"), "1");
    EXPECT_EQ(data.Get("g"), "2");
}

// Unlike Get, which stops at the first match, this has to ask every set: the set's own "x" says
// true, but the attached "x" says false and wins. A name found nowhere counts as true.
TEST(ResolverDataTest, ShouldLocalizeIsFalseWhenAnySetSaysSo) {
    auto attached = std::make_shared<ResolverData>(std::vector<StringPair>{{"x", "1", false}});
    ResolverData data(std::vector<StringPair>{{"x", "0", true}, {"y", "0", false}});
    data.Attach(attached);
    EXPECT_FALSE(data.ShouldLocalize("x"));
    EXPECT_FALSE(data.ShouldLocalize("y"));
    EXPECT_TRUE(data.ShouldLocalize("absent"));
    EXPECT_FALSE(ResolverData(std::vector<StringPair>{StringPair::Outside("o", "v")}).ShouldLocalize("o"));
}

// Each set is attached to the other. A name present in either is found before the search comes
// round; a missing one leads back to the starting set, where the search must end. Three such
// searches leave a single error in the log.
TEST(ResolverDataTest, AttachmentCyclesEndTheSearchAndAreLoggedOnce) {
    LogCapture log;
    auto a = std::make_shared<ResolverData>(std::vector<StringPair>{{"a", "1"}});
    auto b = std::make_shared<ResolverData>(std::vector<StringPair>{{"b", "2"}});
    a->Attach(b);
    b->Attach(a);
    EXPECT_EQ(a->Get("b"), "2");
    EXPECT_EQ(b->Get("a"), "1");
    EXPECT_EQ(a->Get("missing"), std::nullopt);
    EXPECT_EQ(a->Get("missing"), std::nullopt);
    EXPECT_TRUE(a->ShouldLocalize("missing"));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    a->ClearAttachments();  // break the ownership cycle
}

// The shared set is reached twice, through left and through right, but is not attached to itself
// by any path. A check that merely remembered visited sets would report a cycle here.
TEST(ResolverDataTest, SharedAttachmentIsNotACycle) {
    LogCapture log;
    auto shared = std::make_shared<ResolverData>(std::vector<StringPair>{{"s", "shared"}});
    auto left = std::make_shared<ResolverData>();
    auto right = std::make_shared<ResolverData>();
    left->Attach(shared);
    right->Attach(shared);
    ResolverData top;
    top.Attach(left);
    top.Attach(right);
    EXPECT_EQ(top.Get("missing"), std::nullopt);
    EXPECT_EQ(top.Get("s"), "shared");
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST(ResolvableTest, IntsAndBoolsFromDataTexts) {
    ResolverData data(std::vector<StringPair>{{"n", "12"}, {"flag", " TRUE "}, {"bad", "twelve"}});
    ResolverData empty;
    struct IntCase {
        const char* written;
        // A pointer, because resolving without any data is one of the cases.
        const ResolverData* data;
        int expected;
    };
    // A written value is an optional name in angle brackets followed by a default. "<n>7" gives 12
    // where the data has n, and 7 with empty or null data. "<bad>5" finds "twelve", which is no
    // number, so it logs that text and falls back to 5. With no default written the result is 0.
    const std::vector<IntCase> ints = {
        {"<n>7", &data, 12}, {"<n>7", &empty, 7},   {"<n>7", nullptr, 7}, {"7", &data, 7},
        {"", &data, 0},      {" -42 ", &data, -42}, {"<bad>5", &data, 5}, {"<n>", &empty, 0},
    };
    LogCapture log;
    for (const auto& c : ints) {
        EXPECT_EQ(ResolvableInt(c.written).Resolve(c.data), c.expected) << c.written;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "twelve"));

    // The data holds " TRUE ", so spaces around the word and its case do not matter, and the value
    // found beats the written default.
    EXPECT_TRUE(ResolvableBool("<flag>false").Resolve(&data));
    EXPECT_FALSE(ResolvableBool("<flag>").Resolve(&empty));
    EXPECT_TRUE(ResolvableBool("true").Resolve(&empty));
    EXPECT_FALSE(ResolvableBool("").Resolve(nullptr));
    const ResolvableInt keyed("<count>3");
    EXPECT_EQ(keyed.Key, "count");
    EXPECT_EQ(keyed.Value, 3);

    EXPECT_EQ(data.GetInt("n", 1), 12);
    // The fallback is used both for a text that is no number and for an absent name.
    EXPECT_EQ(data.GetInt("bad", 1), 1);
    EXPECT_EQ(data.GetInt("absent", 1), 1);
    EXPECT_TRUE(data.GetBool("flag", false));
    // One above the largest 32-bit int, 2147483647: the result is empty, not a wrapped or clamped
    // number.
    EXPECT_EQ(ResolvableInt::TryParse("2147483648"), std::nullopt);
    EXPECT_EQ(ResolvableInt::TryParse("+5"), 5);
}

// Channels are scaled by 255 and rounded: 0.25 gives 63.75, so 64, hex 40. Values outside 0 to 1
// are clamped first, so 2.0 becomes FF and -1.0 becomes 00. Alpha is left out.
TEST(ResolvableTest, ColourHexRoundsEachChannel) {
    EXPECT_EQ(ResolvableString::ColorToHex(engine::Color(1.0f, 0.0f, 0.0f)), "FF0000");
    EXPECT_EQ(ResolvableString::ColorToHex(engine::Color(0.5f, 0.25f, 1.0f, 0.0f)), "8040FF");
    EXPECT_EQ(ResolvableString::ColorToHex(engine::Color(2.0f, -1.0f, 0.0f)), "FF0000");
}

// Comparing and hashing both call the getter, so a computed "v" equals a stored "v" and hashes
// alike, as hashed containers require of equal keys. Names are compared with case.
TEST(StringPairTest, EqualityAndHashUseTheValueAsRead) {
    const StringPair plain("k", "v");
    const StringPair computed("k", StringPair::GetStringAction([] { return std::string("v"); }));
    EXPECT_TRUE(plain.Equals(computed));
    EXPECT_EQ(plain.GetHashCode(), computed.GetHashCode());
    EXPECT_FALSE(plain == StringPair("k", "w"));
    EXPECT_FALSE(plain == StringPair("K", "v"));
    EXPECT_TRUE(plain.ShouldLocalize);
    EXPECT_FALSE(StringPair("k", "v", false).ShouldLocalize);
}

}  // namespace
}  // namespace tolvan
