/*
 * Translates between wardrobe tabs and their design-data texts, and gives the chance that a
 * category is worn at all. One table is written by hand and the other is derived from it, so a new
 * category needs adding only once.
 */
#include "avatars/records/CustomizationHelper.h"

namespace tolvan {

// NotInTab is left out, so no text maps to it; GetCategory returns it for unknown texts.
const std::map<CustomizationCategoryTab, std::string>& CustomizationHelper::CategoryToStringMapping() {
    static const std::map<CustomizationCategoryTab, std::string> mapping = {
        {CustomizationCategoryTab::Hat, "hat"},     {CustomizationCategoryTab::Eye, "eye"},
        {CustomizationCategoryTab::Beard, "beard"}, {CustomizationCategoryTab::Hair, "hair"},
        {CustomizationCategoryTab::Body, "body"},   {CustomizationCategoryTab::Multi, "multi"}};
    return mapping;
}

const std::map<std::string, CustomizationCategoryTab>& CustomizationHelper::StringToCategoryMapping() {
    // Built on first use and then shared. emplace keeps the first entry for a repeated text, so
    // the texts must stay distinct for each tab to be found again.
    static const std::map<std::string, CustomizationCategoryTab> mapping = [] {
        std::map<std::string, CustomizationCategoryTab> inverse;
        for (const auto& [tab, text] : CategoryToStringMapping()) inverse.emplace(text, tab);
        return inverse;
    }();
    return mapping;
}

bool CustomizationHelper::IsValidCategory(const std::string& categoryString) {
    return StringToCategoryMapping().contains(categoryString);
}

CustomizationCategoryTab CustomizationHelper::GetCategory(const std::string& categoryString) {
    const auto& mapping = StringToCategoryMapping();
    const auto found = mapping.find(categoryString);
    return found != mapping.end() ? found->second : CustomizationCategoryTab::NotInTab;
}

// The Eye tab answers with the glasses chance. With chanceHat at 30, Hat gives 30, while Hair,
// Multi and even NotInTab give 100.
int32_t CustomizationChances::GiveChance(CustomizationCategoryTab category) const {
    switch (category) {
        case CustomizationCategoryTab::Eye: return chanceGlasses;
        case CustomizationCategoryTab::Hat: return chanceHat;
        default: return 100;
    }
}

}  // namespace tolvan
