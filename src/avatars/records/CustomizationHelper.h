#pragma once

// The customization categories: the wardrobe tabs and the texts the design data names them by.

#include <cstdint>
#include <map>
#include <string>

namespace tolvan {

enum class CustomizationCategoryTab : int32_t { NotInTab = 0, Hat = 1, Eye = 2, Beard = 3, Hair = 4, Body = 5, Multi = 6 };

class CustomizationHelper {
public:
    // Exact and case-sensitive: "Hat" is no category.
    static bool IsValidCategory(const std::string& categoryString);
    static CustomizationCategoryTab GetCategory(const std::string& categoryString);
    static const std::map<std::string, CustomizationCategoryTab>& StringToCategoryMapping();
    static const std::map<CustomizationCategoryTab, std::string>& CategoryToStringMapping();
};

// The percent chances that a random appearance wears a hat or glasses at all.
class CustomizationChances {
public:
    int32_t chanceHat = 0;
    int32_t chanceGlasses = 0;

    int32_t GiveChance(CustomizationCategoryTab category) const;
};

}  // namespace tolvan
