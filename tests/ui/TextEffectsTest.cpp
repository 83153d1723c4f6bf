// The typewriter reveal of dialogue lines and the links of rich texts, which open only web
// pages over TLS and mail addresses.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/ui/Text.h"
#include "platform/SystemBrowser.h"
#include "support/LogCapture.h"
#include "ui/widgets/ExternalLink.h"
#include "ui/widgets/TextLinkDetect.h"
#include "ui/widgets/TextMeshLinkHandler.h"
#include "ui/widgets/TextWarp.h"
#include "ui/widgets/TypewriterEffect.h"

namespace tolvan::testing {
namespace {

// Drives three text widgets by hand and checks what they show or open. The typewriter cases feed
// elapsed seconds to Progress and read back the letters. The link cases put a scripted browser in
// the system browser's place, tap at computed pixels and look at the addresses it recorded. The
// warp cases let a frame pass with Step before they compare the bent letter meshes with the unbent
// rectangles.
TEST(TypewriterEffectTest, RevealsAtTheLetterRateAndCompletesOnlyPastTheLength) {
    TypewriterEffect effect;
    effect.TargetText = "abcdefghij";
    // The expected counts fit 30 letters a second: 0.1 s gives 3, 0.334 s gives 10.02, cut to 10,
    // and 0.374 s gives 11, the first count above the length of 10.
    effect.Progress(0.1f);
    EXPECT_EQ(effect.VisibleLetters, 3);
    EXPECT_EQ(effect.GetCurrentText(), "abc");
    effect.Progress(0.234f);  // 0.334 s: exactly 10 letters due
    EXPECT_EQ(effect.VisibleLetters, 10);
    EXPECT_FALSE(effect.Completed) << "completes only once more than the length is due";
    effect.Progress(0.04f);
    EXPECT_TRUE(effect.Completed);
    EXPECT_EQ(effect.GetCurrentText(), "abcdefghij");

    effect.Reset();
    EXPECT_EQ(effect.VisibleLetters, 0);
    EXPECT_FALSE(effect.Completed);
    effect.SkipToEnd();
    // Completed is read only after this call, so a Progress of no length must be enough to finish
    // a skipped text.
    effect.Progress(0);
    EXPECT_TRUE(effect.Completed);
}

TEST(TypewriterEffectTest, CountsCharactersNotBytesAndWaitsWithoutAText) {
    TypewriterEffect effect;
    effect.Progress(1.0f);
    EXPECT_EQ(effect.GetCurrentText(), std::nullopt);
    // Five characters in six bytes. The hex escape ends before the p because p is no hex digit.
    effect.TargetText = "\xC3\xA4pfel";  // "äpfel"
    // Reset drops whatever the second without a text left behind, so 0.04 s makes one letter due
    // and not the whole word.
    effect.Reset();
    effect.Progress(0.04f);
    EXPECT_EQ(effect.GetCurrentText(), "\xC3\xA4");
}

TEST(ExternalLinkTest, OnlyHttpsAndMailtoAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme matches in capitals too, but it is not enough alone: an https address without a
    // host or with a space in it is refused, and so is a word without a scheme.
    for (const Case& c : {Case{"https://example.org/help", true}, Case{"HTTPS://example.org", true},
                          Case{"mailto:support@example.org", true}, Case{"http://example.org", false},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"https://", false}, Case{"https://a b", false}, Case{"shop", false}})
        EXPECT_EQ(ExternalLink::IsAllowed(c.url), c.opens) << c.url;
}

class TextLinkTest : public engine::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto browser = std::make_unique<platform::ScriptedSystemBrowser>();
        // The pointer is taken before the move, which leaves browser empty; from then on
        // SystemBrowser owns the object and opened only watches it.
        opened = browser.get();
        platform::SystemBrowser::Use(std::move(browser));
        // The label covers x 50 to 150 and y 50 to 150, so a tap at y 140 falls in the top line.
        label = Place("Label", canvasObject, engine::Vector2(100, 100), engine::Vector2(100, 100));
        text = label->AddComponent<engine::Text>();
        text->SetFontSize(20);  // 10 px per glyph, 24 px lines
    }
    void TearDown() override {
        platform::SystemBrowser::Use(nullptr);
        UiTest::TearDown();
    }
    void Tap(engine::IPointerClickHandler& handler, engine::Vector2 at) {
        engine::PointerEventData data;
        data.position = at;
        handler.OnPointerClick(data);
    }

    platform::ScriptedSystemBrowser* opened = nullptr;
    engine::GameObject* label = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TextLinkTest, ATapOnALinkOpensItAndATapBesideItOpensNothing) {
    text->SetText("Go to <link=https://example.org/faq>the shop</link> now");
    auto* handler = label->AddComponent<TextMeshLinkHandler>();
    LogCapture log;
    Tap(*handler, {55, 140});
    EXPECT_TRUE(opened->Opened.empty());
    // 65 pixels from the left edge is glyph 6, counted from 0: the t of the link, after the six
    // glyphs before it. The tap at 55 fell on glyph 0.
    Tap(*handler, {115, 140});
    ASSERT_EQ(opened->Opened.size(), 1u);
    EXPECT_EQ(opened->Opened[0], "https://example.org/faq");
    EXPECT_TRUE(log.AnyContains("Opening external URL: https://example.org/faq"));
}

TEST_F(TextLinkTest, ALinkToAnotherSchemeIsRefused) {
    text->SetText("Go to <link=file:///etc/passwd>the shop</link> now");
    auto* detect = label->AddComponent<TextLinkDetect>();
    LogCapture log;
    Tap(*detect, {115, 140});
    EXPECT_TRUE(opened->Opened.empty());
    EXPECT_TRUE(log.AnyContains("was not opened"));
}

class TextWarpTest : public engine::testing::UiTest {
protected:
    // Letters 7 pixels wide (size 14) from x = 0 of the text's rectangle.
    engine::Text* MakeText(const std::string& content, float curveScale) {
        engine::GameObject* object = Place("Warped", canvasObject, engine::Vector2(500, 500), engine::Vector2(400, 40));
        // The object stays inactive until text and scale are set, so the warp first becomes active
        // with both in place.
        object->SetActive(false);
        auto* text = object->AddComponent<engine::Text>();
        text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        text->SetText(content);
        warp = object->AddComponent<TextWarp>();
        warp->CurveScale = curveScale;
        object->SetActive(true);
        return text;
    }
    // How far the bottom middle of letter `i` moved from its unbent place.
    static engine::Vector2 Lift(const engine::Text& text, std::size_t i) {
        const engine::Rect quad = text.CharacterQuads()[i];
        const auto& v = text.characterMeshes()[i].vertices;
        // Vertices 0 and 3 are the bottom corners, 1 is the top left. A letter turns about its
        // bottom middle, so this point shows the shift without the turn.
        const engine::Vector3 mid = (v[0] + v[3]) * 0.5f;
        return {mid.x - quad.center().x, mid.y - quad.yMin()};
    }
    TextWarp* warp = nullptr;
};

TEST_F(TextWarpTest, AScaleOfZeroLeavesTheLettersOnAStraightBaseline) {
    engine::Text* text = MakeText("abcd", 0.0f);
    Step();
    ASSERT_EQ(text->characterMeshes().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Rect quad = text->CharacterQuads()[i];
        const auto& v = text->characterMeshes()[i].vertices;
        EXPECT_NEAR(v[0].y, quad.yMin(), 1e-3f) << i;
        EXPECT_NEAR(v[3].y, quad.yMin(), 1e-3f) << i;
        EXPECT_NEAR(v[1].x, quad.xMin(), 1e-3f) << i << ": not turned";
    }
    EXPECT_GT(text->vertexUploads(), 0);
}

TEST_F(TextWarpTest, LettersRideTheCurveAndTurnWithItsSlope) {
    engine::Text* text = MakeText("abcd", 1.0f);
    Step();
    ASSERT_EQ(text->characterMeshes().size(), 4u);
    // The first letter's middle lies at an eighth of the width, halfway up the first rise of
    // the curve (0 to 2, flat at the keys): 10 pixels up, and turned up the slope about it.
    EXPECT_NEAR(Lift(*text, 0).y, 10.0f, 1e-2f);
    EXPECT_NEAR(Lift(*text, 0).x, 0.0f, 1e-2f);
    const auto& first = text->characterMeshes()[0].vertices;
    EXPECT_LT(first[1].x, first[0].x) << "turned anticlockwise on the rise";
    // The second letter sits on the way down: turned the other way.
    const auto& second = text->characterMeshes()[1].vertices;
    EXPECT_GT(second[1].x, second[0].x);
}

TEST_F(TextWarpTest, ANewTextIsBentAtTheNextFrameAndSoIsALiveScaleChange) {
    engine::Text* text = MakeText("ab", 1.0f);
    Step();
    // Each middle lies on a crest (a quarter and three quarters of the width).
    EXPECT_NEAR(Lift(*text, 0).y, 20.0f, 1e-2f);
    EXPECT_NEAR(Lift(*text, 1).y, 20.0f, 1e-2f);
    text->SetText("abcd");
    Step();
    ASSERT_EQ(text->characterMeshes().size(), 4u);
    // With four letters the first middle is at 3.5 of 28 pixels instead of 3.5 of 14, so the lift
    // halves. This re-bend comes before the test sets LiveUpdate.
    EXPECT_NEAR(Lift(*text, 0).y, 10.0f, 1e-2f);
    warp->LiveUpdate = true;
    warp->CurveScale = 2.0f;
    Step();
    EXPECT_NEAR(Lift(*text, 0).y, 20.0f, 1e-2f) << "re-bent at the new scale";
}

}  // namespace
}  // namespace tolvan::testing
