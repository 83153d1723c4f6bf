#pragma once

namespace tolvan {

// The map quests by slot record.
class MapQuests {
public:
    MapQuests() = default;
};

}  // namespace tolvan
