// The server's announcement: the one that has not ended is kept and shown, shown again on
// a refresh and cleared with the window.

#include "net/ServerAnnouncementManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "net/IServerAnnouncementWindow.h"
#include "support/ScopedPort.h"

namespace tolvan {
namespace {

// Half of the largest value lies far beyond the present and still leaves room to add or subtract a
// current time without overflow.
constexpr int64_t kFarFuture = std::numeric_limits<int64_t>::max() / 2;

// Keeps each call as text in order of arrival, so one comparison covers the order, the number and
// the arguments of the calls.
struct RecordingWindow final : IServerAnnouncementWindow {
    void Show(const std::string& text, int64_t timeout) override {
        calls.push_back("show " + text + " until " + std::to_string(timeout));
    }
    void Clear() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

protocol::ShowAnnouncementResponseModule Announcement(const std::string& text, int64_t timeout) {
    protocol::ShowAnnouncementResponseModule announcement;
    announcement.text = text;
    announcement.timeout = timeout;
    return announcement;
}

TEST(ServerAnnouncementManagerTest, TheActiveAnnouncementIsShownAgainOnEachRefreshUntilCleared) {
    RecordingWindow recording;
    // Makes the recorder the window that the manager reaches. It is declared after the recorder
    // and so is released before it.
    testing::ScopedPort<IServerAnnouncementWindow> window(&recording);
    ServerAnnouncementManager announcements;

    announcements.ShowAnnouncement(Announcement("maintenance", kFarFuture));
    announcements.RefreshAnnouncement();
    // A timeout of 0 lies in the past, so this announcement is neither shown nor stored. The
    // refresh that follows repeats the maintenance text, which makes three identical calls: one
    // from showing it and two from refreshing.
    announcements.ShowAnnouncement(Announcement("long over", 0));
    announcements.RefreshAnnouncement();
    const std::string shown = "show maintenance until " + std::to_string(kFarFuture);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{shown, shown, shown}))
        << "an announcement that already ended leaves the active one";

    recording.calls.clear();
    announcements.ClearAnnouncement();
    // With nothing active a refresh does not call the window, so the clear remains the single
    // entry.
    announcements.RefreshAnnouncement();
    EXPECT_EQ(recording.calls, std::vector<std::string>{"clear"});
    EXPECT_FALSE(announcements.ActiveAnnouncement().has_value());
}

}  // namespace
}  // namespace tolvan
