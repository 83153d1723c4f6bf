/*
 * Keeps the login day the server reports and passes it to the daily-login window together with the
 * claim callback. If no window can be reached, the day is still stored but nothing is claimed from
 * here.
 */
#include "economy/DailyLogin.h"

#include <string>

#include "core/ModuleSender.h"
#include "economy/IDailyLoginWindow.h"
#include "engine/app/Log.h"
#include "protocol/DailyLoginRewardClaimRequestModule.h"

namespace tolvan {

void DailyLogin::ShowDailyLogin(const protocol::DailyLoginRewardResponseModule& response) {
    LoginDay = response.day;
    // The day counts from zero, so day 0 is logged as 1.
    engine::Debug::Log("On Daily Login - Day: " + std::to_string(response.day + 1));
    if (IDailyLoginWindow* window = IDailyLoginWindow::Reach("DailyLogin"))
        window->ShowDailyLogin(response.day, &DailyLogin::ClaimRewards);
}

void DailyLogin::ShowNewsPopup() {
    ++NewsPopupChecks;
    if (IDailyLoginWindow* window = IDailyLoginWindow::Reach("DailyLogin")) window->ShowNewsPopup();
}

void DailyLogin::ClaimRewards() { ModuleSender::SendToServer(protocol::DailyLoginRewardClaimRequestModule{}); }

}  // namespace tolvan
