/*
 * Checks the helpers that filter typed names, escape and parse rich text, and show random hints.
 * The name and markup tests compare returned values directly. The hint tests replace the shared
 * preference store and text sources, and play the part of the screen: the fixture records texts
 * and fades, and holds each fade's callback until the test finishes it by hand.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/loca/CharacterNameGlyphTable.h"
#include "core/loca/HintMessageHelper.h"
#include "core/loca/Loca.h"
#include "core/loca/RichText.h"
#include "core/loca/XmlFormattedText.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/math/Random.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;
using tolvan::testing::LogCapture;

TEST(CharacterNameGlyphTableTest, HoldsExactlyTheListedCodes) {
    const auto& codes = CharacterNameGlyphTable::ValidCharacterCodes();
    // Pins the size of the whole set, so a code added by accident fails even if the samples below
    // do not include it.
    EXPECT_EQ(codes.size(), 193u);
    for (char16_t inside :
         {u' ', u'"', u'$', u')', u',', u'0', u';', u'?', u'A', u']', u'_', u'z', u'£', u'«', u'»', u'ß',
          u'ý', u'Č', u'ď', u'ě', u'ň', u'Ő', u'ř', u'š', u'ť', u'ű', u'Ž', u'Ё', u'А', u'я', u'ё', u'€'}) {
        EXPECT_TRUE(CharacterNameGlyphTable::IsValid(inside)) << static_cast<int>(inside);
    }
    for (char16_t outside : {u'#', u'*', u'+', u'<', u'=', u'>', u'@', u'^', u'`', u'{', u'|', u'}', u'~', u'Ñ', u'ñ',
                             u'\t', u'\u00A0', u'Ā'}) {
        EXPECT_FALSE(CharacterNameGlyphTable::IsValid(outside)) << static_cast<int>(outside);
    }
}

TEST(CharacterNameGlyphTableTest, DropsWhatIsNotInTheSet) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Characters are removed one by one, with no tidying afterwards: both spaces around the emoji
    // stay, leaving two in a row. Markup loses only its angle brackets, as letters and "/" are
    // allowed. The last literal is split because a "b" straight after \xFF would be read as part
    // of the hex escape.
    const std::vector<Case> cases = {
        {"Peña#1", "Pea1"},
        {"Zoë \xF0\x9F\x98\x80 Öl", "Zo  Öl"},  // ë and the emoji (two code units) go
        {"Ñ#\xF0\x9F\x98\x80", ""},
        {"<b>Ann</b>", "bAnn/b"},
        {"Jiří Dvořák", "Jiří Dvořák"},
        {"Иван", "Иван"},
        {"a\xFF"
         "b",
         "ab"},  // invalid UTF-8 byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterNameGlyphTable::FilterUtf8(c.typed), c.kept) << c.typed;
    }
    // The UTF-16 form: the two units of the surrogate pair are both outside the set, so no half of
    // the emoji remains.
    EXPECT_EQ(CharacterNameGlyphTable::Filter(u"A\xD83D\xDE00#B"), u"AB");
}

TEST(RichTextTest, EscapedMarkupHasNoTagLeft) {
    const std::string escaped = RichText::EscapeMarkup("<link=x><color=#F00>hi</color></link>");
    EXPECT_EQ(escaped.find('<'), std::string::npos);
    EXPECT_EQ(escaped.find('>'), std::string::npos);
    const XmlFormattedText parsed(escaped);
    EXPECT_TRUE(parsed.Children().empty());
    // Only markup is altered; braces and ampersands pass through unchanged.
    EXPECT_EQ(RichText::EscapeMarkup("plain {x} & text"), "plain {x} & text");
}

TEST(XmlFormattedTextTest, ParsesFirstElementAndHangsTheRestBelowIt) {
    // The node keeps "Hi " as its front text. Its first child is the color element and its second
    // is a node without a tag that holds everything after it: " and " in front, with the <b>
    // element below.
    const XmlFormattedText text("Hi <color=#FF0000>red <b>bold</b></color> and <b>more</b>!");
    EXPECT_EQ(text.FrontText(), "Hi ");
    ASSERT_EQ(text.Children().size(), 2u);
    const auto& element = text.Children()[0];
    EXPECT_EQ(element.OpeningTag(), "<color=#FF0000>");
    EXPECT_EQ(element.ClosingTag(), "</color>");
    EXPECT_EQ(element.FrontText(), "red ");
    const auto& rest = text.Children()[1];
    EXPECT_EQ(rest.OpeningTag(), "");
    EXPECT_EQ(rest.FrontText(), " and ");
    EXPECT_EQ(rest.Children()[0].OpeningTag(), "<b>");
    // The length counts visible characters only, here 21, and leaves out the tags.
    EXPECT_EQ(text.GetLength(), std::string("Hi red bold and more!").size());
    EXPECT_EQ(XmlFormattedText::GetTagName("<color=#FFF>"), "color");
    EXPECT_EQ(XmlFormattedText::GetTagName("<link id>"), "link");
}

TEST(XmlFormattedTextTest, SameTagNestedInItselfThenASibling) {
    // Closing tags are matched by depth. Taking the first "</b>" as the end of the outer element
    // would leave "c" outside it.
    const XmlFormattedText text("<b>a<b>b</b>c</b><b>d</b>");
    ASSERT_EQ(text.Children().size(), 2u);
    EXPECT_EQ(text.Children()[0].GetText(100), "<b>a<b>b</b>c</b>");
    EXPECT_EQ(text.Children()[1].GetText(100), "<b>d</b>");
    EXPECT_EQ(text.GetText(100), "<b>a<b>b</b>c</b><b>d</b>");
}

TEST(XmlFormattedTextTest, CutsWithBalancedTags) {
    const XmlFormattedText text("ab<color=red>cdef</color>gh<b>ij</b>");
    struct Case {
        std::size_t limit;
        const char* expected;
    };
    // The limit counts visible characters, and an opened tag is still closed. With 4, "ab" uses
    // two and the other two fall inside the color element, giving "cd" and its closing tag. With 2
    // nothing is left for the element, so its tags are left out too.
    const std::vector<Case> cases = {
        {0, ""},
        {1, "a"},
        {2, "ab"},
        {4, "ab<color=red>cd</color>"},
        {6, "ab<color=red>cdef</color>"},
        {7, "ab<color=red>cdef</color>g"},
        {9, "ab<color=red>cdef</color>gh<b>i</b>"},
        {10, "ab<color=red>cdef</color>gh<b>ij</b>"},
        {50, "ab<color=red>cdef</color>gh<b>ij</b>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text.GetText(c.limit), c.expected) << c.limit;
    }
    EXPECT_EQ(text.GetLength(), 10u);
}

TEST(XmlFormattedTextTest, CountsCharactersNotBytes) {
    const XmlFormattedText text("Grüße <b>Ω</b>");
    // Five letters, a space and the omega make 7, while the same text takes 10 bytes in UTF-8. A
    // cut by bytes could split "ü" or "ß".
    EXPECT_EQ(text.GetLength(), 7u);
    EXPECT_EQ(text.GetText(3), "Grü");
    EXPECT_EQ(text.GetText(7), "Grüße <b>Ω</b>");
}

TEST(XmlFormattedTextTest, MalformedTextLogsAndDropsTheRest) {
    LogCapture log;
    const XmlFormattedText text("ok <b>never closed");
    // The message quotes the whole input, not just the part that failed to parse.
    EXPECT_TRUE(log.Contains(LogType::Error, "Malformed xml string: ok <b>never closed"));
    EXPECT_EQ(text.FrontText(), "ok ");
    EXPECT_TRUE(text.Children().empty());
    EXPECT_EQ(text.GetText(100), "ok ");

    // A "<" without any ">" after it is plain text.
    const XmlFormattedText lone("1 < 2");
    EXPECT_EQ(lone.GetText(100), "1 < 2");
}

// Stands in for the screen. SetText and FadeAlpha only record what they are given, so a test can
// look at the state between the fades.
class HintMessageHelperTest : public ::testing::Test {
protected:
    HintMessageHelperTest() {
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        testing::UseEnglishTable({{"hint.1", "First"}, {"hint.2", "Second"}, {"hint.3", "Third"}});
        target.SetText = [this](const std::string& text) { shown.push_back(text); };
        target.FadeAlpha = [this](float alpha, float seconds, std::function<void()> done) {
            fades.emplace_back(alpha, seconds);
            pending = std::move(done);
        };
    }
    ~HintMessageHelperTest() override {
        // The store and the text sources are shared by the whole process, so they are put back for
        // the tests that follow.
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }

    void FinishFade() {
        // The callback is moved out and the slot cleared before it runs, because it may start the
        // next fade, which fills the slot again. Clearing afterwards would lose that new callback.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }

    HintTarget target;
    std::vector<std::string> shown;
    std::vector<std::pair<float, float>> fades;
    std::function<void()> pending;
};

TEST_F(HintMessageHelperTest, FadesOutThenShowsARandomHintAndFadesIn) {
    // Starts negative so that the check below proves the call has written a time.
    float textStartTime = -1.0f;
    HintMessageHelper::ShowRandomMessage(target, 0.4f, "hint.", 3, textStartTime);
    EXPECT_GE(textStartTime, 0.0f);
    EXPECT_TRUE(shown.empty());  // the text changes only when the fade out ends
    ASSERT_EQ(fades.size(), 1u);
    // Fades are (alpha, seconds) pairs: down to 0 first, then up to 1 once the text has been
    // replaced, both with the duration passed in.
    EXPECT_EQ(fades[0], std::make_pair(0.0f, 0.4f));
    FinishFade();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], ::testing::AnyOf("First", "Second", "Third"));
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_EQ(fades[1], std::make_pair(1.0f, 0.4f));
}

TEST_F(HintMessageHelperTest, EveryHintComesUpAndACountOfOneAlwaysShowsTheFirst) {
    engine::Random::InitState(7);
    std::set<std::string> seen;
    float textStartTime = 0.0f;
    // With the seed fixed, these 60 draws are the same on each run. One FinishFade per round ends
    // the fade out; whatever the fade in leaves pending is replaced by the next round's fade out.
    for (int i = 0; i < 60; ++i) {
        HintMessageHelper::ShowRandomMessage(target, 0.1f, "hint.", 3, textStartTime);
        FinishFade();
        seen.insert(shown.back());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"First", "Second", "Third"}));

    shown.clear();
    for (int i = 0; i < 10; ++i) {
        // With a count of 1 the only key to choose is "hint.1".
        HintMessageHelper::ShowRandomMessage(target, 0.1f, "hint.", 1, textStartTime);
        FinishFade();
    }
    EXPECT_THAT(shown, ::testing::Each("First"));
}

}  // namespace
}  // namespace tolvan
