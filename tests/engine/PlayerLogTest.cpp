// The player's form of the display: frames in, a player's session out.

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/PlayerLog.h"

namespace tolvan::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The expected lines name this element CurrencyBar: the part of the path just above Amount,
// without its "(Clone)".
constexpr const char* kCoins = "Kickstart/UiManager/DynamicElements/MenuUpperRight(Clone)/Container0/CurrencyBar(Clone)/Amount";
constexpr const char* kGems = "Kickstart/UiManager/DynamicElements/MenuUpperRight(Clone)/Container0/GemsBar(Clone)/Amount";
// A button's label is printed in brackets, here as [Storage].
constexpr const char* kStorage = "Kickstart/UiManager/DynamicElements/MenuLowerRight(Clone)/StorageButtonUi(Clone)/Label";
constexpr const char* kTimer = "Kickstart/UiManager/DynamicElements/ServerAnnouncementUi(Clone)/Timer";
// A window's line starts with PlayerLevelUpReworkedUi, and the header's text follows without the
// name Header.
constexpr const char* kHeader = "Kickstart/UiManager/DynamicElements/PlayerLevelUpReworkedUi(Clone)/Panel/Header";
constexpr const char* kContinue = "Kickstart/UiManager/DynamicElements/PlayerLevelUpReworkedUi(Clone)/Panel/ContinueButton/Label";

// Tests queue frames with At in rising order of time, then call Run once. The text in out is never
// cleared, so a second Run would return the first one's lines again.
class PlayerLogTest : public ::testing::Test {
protected:
    // The reference points into a vector that the next At may reallocate, so fill the frame before
    // queueing another.
    PresentedFrame& At(double time) {
        frames.push_back(PresentedFrame{});
        frames.back().time = time;
        return frames.back();
    }
    // Plays the queued frames and fills the gaps between them with empty ones, because the log can
    // only notice that a value has settled when time passes in later frames.
    std::vector<std::string> Run(double end) {
        PlayerLog log(out);
        // The display presents every frame, with or without a change: 20 frames a second here.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            log.Present(frames[i]);
            // The last queued frame has no successor, so its gap runs to the end time.
            const double next = i + 1 < frames.size() ? frames[i + 1].time : end;
            // Repeated addition of 0.05 drifts. Without the margin a sum a hair below the next
            // frame's time would present an extra empty frame just before it. Frames queued closer
            // than 0.05 apart, such as those at 60 a second, get no fillers.
            for (double t = frames[i].time + 0.05; t < next - 1e-9; t += 0.05) {
                PresentedFrame empty;
                empty.time = t;
                log.Present(empty);
            }
        }
        // Finish comes before out is read, so that anything it writes is among the lines.
        log.Finish(end);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<PresentedFrame> frames;
    std::ostringstream out;
};

TEST(PlayerLogStamp, MinutesSecondsAndTenths) {
    EXPECT_EQ(PlayerLog::Stamp(0.0), "00:00.0");
    // Tenths are rounded, not cut: 5.04 gives 5.0, while 65.26 is one minute and 5.26 seconds and
    // gives 5.3.
    EXPECT_EQ(PlayerLog::Stamp(5.04), "00:05.0");
    EXPECT_EQ(PlayerLog::Stamp(65.26), "01:05.3");
    // A time before the start is held at zero.
    EXPECT_EQ(PlayerLog::Stamp(-1.0), "00:00.0");
    // Minutes do not roll over into hours; they simply grow to a third digit.
    EXPECT_EQ(PlayerLog::Stamp(6000.0), "100:00.0");
}

TEST_F(PlayerLogTest, EventsKeepTheirOrderUnderTheirTag) {
    // Stamps count from the first frame presented, so a frame at 10.0 prints as 00:00.0.
    PresentedFrame& frame = At(10.0);
    // The first word picks the tag, with or without a colon after it: "travel screen: ..." goes
    // under travel. A text that starts with no known tag goes under notice, whole.
    frame.events = {"scene: Start", "scene: Farm", "travel screen: Bird at 1705", "Neighbour changes dress",
                    "audio: sound ui_click", "audio: sound ui_window_open"};
    // Scene changes stay lines of their own; other events of one kind at once share one.
    EXPECT_THAT(Run(10.0), ElementsAre("00:00.0 scene    Start", "00:00.0 scene    Farm",
                                      "00:00.0 travel   screen: Bird at 1705", "00:00.0 notice   Neighbour changes dress",
                                      "00:00.0 audio    sound ui_click · sound ui_window_open"));
}

TEST_F(PlayerLogTest, ACounterPrintsAtMostOnceASecondAndEndsAtItsSettledValue) {
    // 0 → 500 over three seconds at 60 frames a second, as the coins bar counts a reward in.
    for (int i = 0; i <= 180; ++i) At(i / 60.0).shown = {{kCoins, std::to_string(i * 500 / 180)}};
    const std::vector<std::string> lines = Run(5.0);
    // Printing each change would give well over a hundred lines. At one a second, three seconds of
    // counting give about four, and the range allows for where the seconds fall.
    ASSERT_THAT(lines, SizeIs(::testing::AllOf(::testing::Ge(3u), ::testing::Le(5u))));
    EXPECT_THAT(lines.back(), EndsWith("→ 500"));
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_THAT(lines[i], HasSubstr("hud      CurrencyBar "));
}

TEST_F(PlayerLogTest, TheHudIsOneLineWhicheverCornerChanged) {
    At(0.0).shown = {{kStorage, "Storage"}, {kCoins, "170"}, {kGems, "9"}};
    // A number that changes must stand still for about 0.3 seconds, so the change at 0.5 is
    // stamped 0.8.
    At(0.5).shown = {{kGems, "10"}};
    // What appears together is one line; a later change of any corner is the HUD's next line.
    EXPECT_THAT(Run(1.0), ElementsAre("00:00.0 hud      [Storage] · CurrencyBar 170 · GemsBar 9",
                                     "00:00.8 hud      GemsBar 9 → 10"));
}

TEST_F(PlayerLogTest, ACountdownPrintsOnceWithItsEndUntilItIsReset) {
    // The log compares the end, not the text. 9m 59s at 0 and 9m 58s at 1 both end at 599 seconds,
    // so the later frames print nothing. 10m 0s at 5 ends at 605, which is 10:05, and prints
    // again.
    for (int s = 0; s < 5; ++s) At(s).shown = {{kTimer, "9m " + std::to_string(59 - s) + "s"}};
    At(5.0).shown = {{kTimer, "10m 0s"}};  // a new countdown: it ends later than the first
    EXPECT_THAT(Run(6.0), ElementsAre("00:00.0 notice   ServerAnnouncementUi: Timer 9m 59s (ends 09:59.0)",
                                     "00:05.0 notice   ServerAnnouncementUi: Timer 10m 0s (ends 10:05.0)"));
}

TEST_F(PlayerLogTest, AWindowThatGoesIsClosedOnceAndAFlickerIsNothing) {
    At(0.0).shown = {{kHeader, "Level up!"}, {kContinue, "Continue"}};
    // The window is back after 0.1 seconds, less than the 0.3 a closing has to last. The one at
    // 3.0 lasts and is stamped 3.3.
    At(1.0).hidden = {kHeader, kContinue};
    At(1.1).shown = {{kHeader, "Level up!"}, {kContinue, "Continue"}};  // rebuilt in place
    At(3.0).hidden = {kHeader, kContinue};
    At(4.0);
    EXPECT_THAT(Run(4.0), ElementsAre("00:00.0 window   PlayerLevelUpReworkedUi: Level up! · [Continue]",
                                     "00:03.3 window   PlayerLevelUpReworkedUi: closed"));
}

TEST_F(PlayerLogTest, TheHudShownAgainAfterALoadIsNotNews) {
    At(0.0).shown = {{kCoins, "500"}};
    // The hiding lasts half a second, long enough to be printed at 1.3. The log still remembers
    // 500 after it, so the rebuilt bar's climb from 0 back to 500 prints nothing and the next line
    // reads 500 → 520.
    At(1.0).hidden = {kCoins};
    At(1.5).shown = {{kCoins, "0"}};  // the rebuilt bar counts up again to what it showed
    At(1.6).shown = {{kCoins, "500"}};
    At(2.0).shown = {{kCoins, "520"}};
    At(3.0);
    EXPECT_THAT(Run(3.0), ElementsAre("00:00.3 hud      CurrencyBar 500", "00:01.3 hud      hidden",
                                     "00:02.3 hud      CurrencyBar 500 → 520"));
}

TEST_F(PlayerLogTest, ANewTextIsNewsAtOnceEvenWithANumberInIt) {
    const std::string bar = "IntroScreen/LoadingBar";
    At(0.0).shown = {{bar, "Connecting... 9%"}};
    // The words changed, not just the number, so this prints at once. From 10% to 90% only the
    // number moves: the line waits until 0.3 seconds after the last change, at 0.6, and skips 50%.
    At(0.2).shown = {{bar, "Downloading game data... 10%"}};
    At(0.25).shown = {{bar, "Downloading game data... 50%"}};
    At(0.3).shown = {{bar, "Downloading game data... 90%"}};
    At(2.0);
    EXPECT_THAT(Run(2.0),
                ElementsAre("00:00.0 loading  IntroScreen: LoadingBar Connecting... 9%",
                            "00:00.2 loading  IntroScreen: LoadingBar Downloading game data... 10%",
                            "00:00.6 loading  IntroScreen: LoadingBar Downloading game data... 10% → "
                            "Downloading game data... 90%"));
}

TEST_F(PlayerLogTest, ALineTypedOutLetterByLetterPrintsOnceItStandsStill) {
    const std::string line = "Kickstart/UiManager/DynamicElements/NpcDialogUi(Clone)/Panel/Line";
    // Fifty-two letters at thirty a second end 1.7 seconds after the first one. With the 0.3
    // seconds of standing still the whole line is stamped 2.0.
    const std::string text = "What a fine farm. I only stopped by to rest my feet.";
    // Thirty letters a second, as a dialog types its line; then the next line starts over.
    for (std::size_t n = 1; n <= text.size(); ++n) At(n / 30.0).shown = {{line, text.substr(0, n)}};
    // This does not continue the finished text, so it counts as new and prints at once. "By"
    // continues "B" and has to settle first.
    At(3.0).shown = {{line, "B"}};
    At(3.05).shown = {{line, "By"}};
    At(5.0);
    EXPECT_THAT(Run(5.0), ElementsAre("00:00.0 window   NpcDialogUi: W", "00:02.0 window   NpcDialogUi: " + text,
                                      "00:03.0 window   NpcDialogUi: B", "00:03.4 window   NpcDialogUi: By"));
}

TEST_F(PlayerLogTest, ASummaryPrintsOnceSettledAndThenOnlyWhatChanged) {
    At(0.0).events = {"scene: Farm"};
    // A summary settles for a full second after its last change: the one at 0.3 replaces this one
    // and prints at 1.3.
    At(0.0).summaries = {{"world", "EmptyView 147, FarmerView 2"}};
    At(0.3).summaries = {{"world", "EmptyView 140, FarmerView 2"}};
    // FarmerView 2 is unchanged and left out, while the changed count and the new part after the
    // semicolon are printed.
    At(2.0).summaries = {{"world", "EmptyView 141, FarmerView 2; farmer walking to (1.0, 2.0)"}};
    At(4.0).summaries = {{"creatures", "6 active, 1 fleeing"}};
    // A counted part that disappears is reported as zero, here "0 fleeing".
    At(6.0).summaries = {{"creatures", "6 active"}};
    // A new scene starts the comparison afresh. FarmerView is missing from the House summary, yet
    // no zero is printed for it.
    At(8.0).events = {"scene: House"};
    At(8.0).summaries = {{"world", "EmptyView 1"}};
    At(10.0);
    EXPECT_THAT(Run(10.0), ElementsAre("00:00.0 scene    Farm", "00:01.3 world    EmptyView 140, FarmerView 2",
                                      "00:03.0 world    EmptyView 141 · farmer walking to (1.0, 2.0)",
                                      "00:05.0 creatures 6 active, 1 fleeing", "00:07.0 creatures 0 fleeing",
                                      "00:08.0 scene    House", "00:09.0 world    EmptyView 1"));
}

TEST_F(PlayerLogTest, ANumberThatComesAndGoesBeforeItSettlesIsNotShown) {
    At(0.0).shown = {{"ResourceDrop(Clone)/TextCanvas/Amount", "3"}};
    // Gone after 0.1 seconds, before the number could settle, so neither it nor its hiding is
    // printed.
    At(0.1).hidden = {"ResourceDrop(Clone)/TextCanvas/Amount"};
    At(1.0);
    EXPECT_THAT(Run(1.0), IsEmpty());
}

}  // namespace
}  // namespace tolvan::engine
