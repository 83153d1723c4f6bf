#pragma once

#include <cstdint>

#include "protocol/DailyLoginRewardResponseModule.h"

namespace tolvan {

// The daily-login flow: the server names today's calendar day, the window shows it, and
// closing the window claims the day's reward, which arrives as an ordinary reward list.
// The calendar position is the server's; the client counts no days.
class DailyLogin {
public:
    DailyLogin() = default;

    // Takes the zero-based login day; the daily-login window opens for it 0.25 s later.
    void ShowDailyLogin(const protocol::DailyLoginRewardResponseModule& response);
    // Checks whether the urgent what's-new popup is due (after the daily-login window).
    void ShowNewsPopup();
    // The claim request; the server decides whether today is still unclaimed.
    static void ClaimRewards();

    // -1 until the server reports a day.
    int32_t LoginDay = -1;
    int32_t NewsPopupChecks = 0;
};

}  // namespace tolvan
