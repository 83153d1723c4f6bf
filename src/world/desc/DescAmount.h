#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace tolvan {

class StringPair;

// A desc id with a count: the unit of prices, costs and rewards.
class DescAmount {
public:
    DescAmount() = default;
    DescAmount(int32_t descId_, int32_t amount_) : descId(descId_), amount(amount_) {}

    DescAmount Clone() const { return *this; }

    // Appends "rewardname"+suffix (the desc's name key, localized) and "rewardcount"+suffix
    // (the amount, as it is) when the front end's design database knows the desc.
    void AddResolverData(std::vector<StringPair>& dynamicData, std::string_view suffix) const;
    // The desc's icon at 128 by 128 pixels; none for an unknown desc.
    static engine::SpriteRef GetDescIcon(const DescAmount& descAmount);

    int32_t descId = 0;
    int32_t amount = 0;

    friend bool operator==(const DescAmount&, const DescAmount&) = default;
};

}  // namespace tolvan
