#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Sprite.h"
#include "world/desc/DescIndex.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// Every achievement with its tab, in display order (desc 130017).
class AchievementConfigDesc : public ObjDesc {
public:
    static constexpr int32_t DescId = 130017;

    // An achievement desc id and its tab index each.
    std::vector<DescIndex> tabs;
    engine::SpriteRef allTabIcon;
    std::vector<engine::SpriteRef> tabIcons;
};

}  // namespace tolvan
