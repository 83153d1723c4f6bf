#pragma once

// The daily-login window made for the server's day and queued among the popups.

#include "economy/IDailyLoginWindow.h"

namespace tolvan {

class DailyLoginWindow final : public IDailyLoginWindow {
public:
    void ShowDailyLogin(int16_t day, std::function<void()> claimAction) override;
    void ShowNewsPopup() override;
};

}  // namespace tolvan
