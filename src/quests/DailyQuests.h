#pragma once

namespace tolvan {

// The daily quest list.
class DailyQuests {
public:
    DailyQuests() = default;
};

}  // namespace tolvan
