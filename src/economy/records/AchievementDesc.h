#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

// What an achievement counts; the server counts it.
enum class CounterType : int32_t {
    COLLECT_ITEM = 0,
    LOGIN_UNIQUE_DAYS = 1,
    COMPLETE_ALL_DAILIES = 2,
    SPEND_RESOURCE = 3,
    MAKE_COMBOS = 4,
    DISCOVER_COMBOS = 5,
    PRODUCE_IN_BUILDING = 6,
    OWN_CUSTOMIZATIONS = 7,
    OWN_ROOM_DECO_WALLS = 8,
    OWN_ROOM_DECO_FLOOR = 9,
    COMPLETE_ORDERS = 10,
    COMPLETE_CARGOS = 11,
    HARVEST_OBJECTS = 12,
    SEND_GIFTS = 13,
};

// One level of an achievement chain: its icon is the picture, its name key the title.
class AchievementDesc : public IconDesc {
public:
    ::tolvan::CounterType counterType = ::tolvan::CounterType::COLLECT_ITEM;
    // The desc the count is about, where the type needs one.
    int32_t counterParam = 0;
    // The target.
    int32_t counterValue = 0;
    // The previous level of the same chain; 0 or less for the first level.
    int32_t prerequisite = 0;
    std::vector<DescAmount> regularRewards;
    std::vector<DescAmount> specialRewards;
    // Carried in the design data; the client shows the two lists above.
    std::vector<DescAmount> rewards;
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
};

}  // namespace tolvan
