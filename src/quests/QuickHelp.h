#pragma once

// Guidance to where a quest's objective is done. No objective kind has its guidance yet:
// asking for it is logged.

#include <cstdint>

namespace tolvan {

class Condition;

class QuickHelp {
public:
    static bool SupportsQuickHelp(const Condition& condition);
    static void ExecuteQuickHelp(const Condition& condition);

    // The object id of the view the last quick help pointed at, -1 before any; the tutorial
    // may point at the same view.
    static inline int32_t LastQuickHelpViewId = -1;
};

}  // namespace tolvan
