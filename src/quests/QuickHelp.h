#pragma once

// Guidance to where a quest's objective is done. No objective kind has its guidance yet:
// asking for it is logged.

namespace tolvan {

class Condition;

class QuickHelp {
public:
    static bool SupportsQuickHelp(const Condition& condition);
    static void ExecuteQuickHelp(const Condition& condition);
};

}  // namespace tolvan
