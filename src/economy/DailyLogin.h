#pragma once

namespace tolvan {

// The daily-login reward flow.
class DailyLogin {
public:
    DailyLogin() = default;
};

}  // namespace tolvan
