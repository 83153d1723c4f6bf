#pragma once

namespace tolvan {

// What a notification badge tells its listeners after a change.
struct BadgeValueChangedSignal {
    int OldValue = 0;
    int NewValue = 0;
};

}  // namespace tolvan
