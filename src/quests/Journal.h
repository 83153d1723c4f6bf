#pragma once

namespace tolvan {

// The journal's completed quests and chapter quest.
class Journal {
public:
    Journal() = default;
};

}  // namespace tolvan
