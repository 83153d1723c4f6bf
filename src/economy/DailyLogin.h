#pragma once

#include <cstdint>

#include "protocol/DailyLoginRewardResponseModule.h"

namespace tolvan {

// The daily-login reward: which login day the server reported.
class DailyLogin {
public:
    DailyLogin() = default;

    // Takes the zero-based login day; the daily-login window opens for it 0.25 s later.
    void ShowDailyLogin(const protocol::DailyLoginRewardResponseModule& response);
    // Checks whether the urgent what's-new popup is due (after the daily-login window).
    void ShowNewsPopup();

    // -1 until the server reports a day.
    int32_t LoginDay = -1;
    int32_t NewsPopupChecks = 0;
};

}  // namespace tolvan
