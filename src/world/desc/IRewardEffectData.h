#pragma once

// A design record that shapes how its reward flies to the head-up display: its own flying
// icon template and the text key of the icon's amount.

#include <string>

#include "engine/scene/Template.h"

namespace tolvan {

class IRewardEffectData {
public:
    virtual ~IRewardEffectData() = default;
    // Empty: the general flying icon.
    virtual const engine::Template& FlyingItemUiPrefab() const = 0;
    // Has the placeholder "{amount}".
    virtual const std::string& LocaFlyingItemAmount() const = 0;
};

}  // namespace tolvan
