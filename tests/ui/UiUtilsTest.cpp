// The small UI utilities: pointer event entries, colour texts, the dominant UI camera,
// viewport anchoring and canvas coordinates, and the countdown text.

#include "ui/kernel/UiUtils.h"

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "engine/EngineTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using engine::Color32;

// Calls the UiUtils helpers directly and compares their results with values worked out by hand.
// SetUp gives every test a reset screen, a new preference store and an English table with the four
// countdown texts, which the countdown test needs for its expected strings. Tests of failing input
// also capture the log, because a helper reports the problem there besides returning nothing.
class UiUtilsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Reset();
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        UseEnglishTable({
            {"time.countdown_days", "{days}d {hours}h"},
            {"time.countdown_hours", "{hours}:{minutes}:{seconds}"},
            {"time.countdown_minutes", "{minutes}:{seconds}"},
            {"time.countdown_seconds", "{seconds}s"},
        });
    }
    // The texts, their sources and the preference store are shared by the whole process, so they
    // are put back here; otherwise the next fixture would read this one's table.
    void TearDown() override {
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(UiUtilsTest, ColoursConvertToAndFromSixHexDigits) {
    // The alpha of 17 is lost on the way to text, and the way back gives full alpha, so a
    // translucent colour does not survive the round trip.
    EXPECT_EQ(UiUtils::ColorToHex(Color32(255, 128, 0, 17)), "FF8000");
    EXPECT_EQ(UiUtils::HexToColor("FF8000"), Color32(255, 128, 0, 255));
    EXPECT_EQ(UiUtils::HexToColor("ff8000aa"), Color32(255, 128, 0, 255)) << "the rest is ignored";
    LogCapture log;
    // A leading '#', too few digits and a letter beyond F are each refused as a whole; no partly
    // read colour comes back.
    for (const char* bad : {"#FF8000", "FF80", "GG8000", ""}) EXPECT_EQ(UiUtils::HexToColor(bad), std::nullopt) << bad;
    EXPECT_TRUE(log.AnyContains("does not begin with six hexadecimal digits"));
    EXPECT_EQ(UiUtils::SetAlpha(engine::Color::red, 0.25f), engine::Color(1, 0, 0, 0.25f));
}

// 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, but the day text has no place for the
// last two. 3725 is 3600 + 2 * 60 + 5, hence 01:02:05. Zero has no non-zero unit and falls to the
// seconds text.
TEST_F(UiUtilsTest, CountdownsUseTheLargestNonZeroUnitWithTwoDigitNumbers) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{90061, "01d 01h"}, Case{3725, "01:02:05"}, Case{61, "01:01"}, Case{59, "59s"}, Case{0, "00s"}})
        EXPECT_EQ(UiUtils::GetCountdownFromSecondsLeft(c.seconds), c.text) << c.seconds;
}

TEST_F(UiUtilsTest, ClickEntriesIgnoreTheReleaseThatEndsADrag) {
    int clicks = 0;
    auto entry = UiUtils::SimplePointerClickEvent([&] { ++clicks; });
    EXPECT_EQ(entry.eventID, engine::EventTriggerType::PointerClick);
    engine::PointerEventData pointer;
    entry.callback.Invoke(pointer);
    pointer.dragging = true;
    entry.callback.Invoke(pointer);
    EXPECT_EQ(clicks, 1);

    engine::BaseEventData plain;
    // Starts out non-null, so finding null afterwards proves that the callback ran and was handed
    // no data, rather than not being called.
    engine::PointerEventData* dropped = &pointer;
    auto drop = UiUtils::DropEvent([&](engine::PointerEventData* data) { dropped = data; });
    drop.callback.Invoke(plain);
    EXPECT_EQ(dropped, nullptr) << "no pointer data: none";
    int enters = 0;
    auto enter = UiUtils::SimplePointerEnterEvent([&](engine::PointerEventData*) { ++enters; });
    enter.callback.Invoke(plain);
    // The pointer is still marked as dragging here; unlike a click, an enter counts all the same.
    enter.callback.Invoke(pointer);
    EXPECT_EQ(enters, 1) << "enter needs pointer data";
}

TEST_F(UiUtilsTest, TheDominantUiCameraIsTheLastDrawingFullscreenUiElseTheLastDrawingUi) {
    auto make = [](const char* name, int mask) {
        auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
        camera->cullingMask = mask;
        return camera;
    };
    LogCapture log;
    // Bit 0 is in neither of the UI masks used below, so this camera is never a candidate and the
    // search ends with null and a log line.
    make("World", 1);
    EXPECT_EQ(UiUtils::FindDominantUiCam(), nullptr);
    EXPECT_TRUE(log.AnyContains("No cam found..."));
    engine::Camera* ui = make("Ui", 1 << 5);
    EXPECT_EQ(UiUtils::FindDominantUiCam(), ui);
    make("Fullscreen A", 1 << 13);
    engine::Camera* last = make("Fullscreen B", 1 << 13 | 1 << 5);
    EXPECT_EQ(UiUtils::FindDominantUiCam(), last);
}

TEST_F(UiUtilsTest, ViewportAnchoringAndCorners) {
    engine::Screen::SetResolution(200, 100);
    auto* rect =
        dynamic_cast<engine::RectTransform*>(engine::GameObject::CreateWithRectTransform("Panel")->transform());
    ASSERT_NE(rect, nullptr);
    // Both anchors collapse onto the one viewport point and the offset from them becomes zero, so
    // an earlier offset cannot shift the panel.
    UiUtils::SetPosViewport(*rect, {0.25f, 0.75f});
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.25f, 0.75f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.25f, 0.75f));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));

    std::array<engine::Vector3, 4> corners;
    UiUtils::GetViewportCornersBLTLTRBR(*rect, corners);
    // World corners are divided by the screen size: x 50 of 200 becomes 0.25, y 75 of 100 becomes
    // 0.75. The unequal sides would expose swapped axes.
    const auto world = rect->GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(corners[i].x, world[i].x / 200) << i;
        EXPECT_FLOAT_EQ(corners[i].y, world[i].y / 100) << i;
    }
}

}  // namespace
}  // namespace tolvan::testing
