// The typewriter reveal of dialogue lines and the links of rich texts, which open only web
// pages over TLS and mail addresses.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/ui/Text.h"
#include "platform/SystemBrowser.h"
#include "support/LogCapture.h"
#include "ui/ExternalLink.h"
#include "ui/TextLinkDetect.h"
#include "ui/TextMeshLinkHandler.h"
#include "ui/TypewriterEffect.h"

namespace tolvan::testing {
namespace {

TEST(TypewriterEffectTest, RevealsAtTheLetterRateAndCompletesOnlyPastTheLength) {
    TypewriterEffect effect;
    effect.TargetText = "abcdefghij";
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
    effect.Progress(0);
    EXPECT_TRUE(effect.Completed);
}

TEST(TypewriterEffectTest, CountsCharactersNotBytesAndWaitsWithoutAText) {
    TypewriterEffect effect;
    effect.Progress(1.0f);
    EXPECT_EQ(effect.GetCurrentText(), std::nullopt);
    effect.TargetText = "\xC3\xA4pfel";  // "äpfel"
    effect.Reset();
    effect.Progress(0.04f);
    EXPECT_EQ(effect.GetCurrentText(), "\xC3\xA4");
}

TEST(ExternalLinkTest, OnlyHttpsAndMailtoAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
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
        opened = browser.get();
        platform::SystemBrowser::Use(std::move(browser));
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

}  // namespace
}  // namespace tolvan::testing
