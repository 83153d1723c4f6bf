#include "economy/DailyLogin.h"

namespace tolvan {

void DailyLogin::ShowDailyLogin(const protocol::DailyLoginRewardResponseModule& response) { LoginDay = response.day; }

void DailyLogin::ShowNewsPopup() { ++NewsPopupChecks; }

}  // namespace tolvan
