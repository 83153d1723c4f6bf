#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/LevelLockedDesc.h"

namespace tolvan {

class ItemDesc;

// What a production building makes from what, in how long.
class RecipeDesc : public LevelLockedDesc {
public:
    DescAmount result;
    int32_t productionTime = 0;  // seconds
    bool isEvent = false;
    std::vector<DescAmount> ingredients;
    DescAmount experienceAmount;
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
    bool ShowInLevelUnlockScreen() const override { return false; }

    // The result as an item; none without a result or when it is not an item.
    std::shared_ptr<ItemDesc> GetResultDesc() const;
    // The recipe's own icon, else the result item's, else none.
    engine::SpriteRef GetResultIcon() const;
};

}  // namespace tolvan
