/*
 * Maps an item's type to its reward category and builds its localized descriptions. The optional
 * second part of a description comes from the item's source record, reached through the static
 * data, and every failed step of that lookup yields empty text.
 */
#include "world/records/ItemDesc.h"

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "world/desc/IStaticData.h"

namespace tolvan {

::tolvan::RewardCategory ItemDesc::RewardCategory() const {
    switch (itemType) {
        case ItemType::RESOURCE: return ::tolvan::RewardCategory::Resource;
        case ItemType::CROP: return ::tolvan::RewardCategory::Crop;
        case ItemType::GOOD: return ::tolvan::RewardCategory::Good;
        case ItemType::FISH: return ::tolvan::RewardCategory::Fish;
        case ItemType::MATERIAL: return ::tolvan::RewardCategory::Material;
    }
    // Reached only when itemType holds a number outside the enumerators, since each case returns;
    // the caller still gets a usable value, None.
    engine::Debug::LogError("Can't resolve RewardCategory of ItemDesc with ItemType " +
                            std::to_string(static_cast<int32_t>(itemType)) +
                            ", please add category info to this switch.");
    return ::tolvan::RewardCategory::None;
}

std::string ItemDesc::RewardCategoryKey() const {
    switch (itemType) {
        case ItemType::RESOURCE: return "category.resource";
        case ItemType::CROP: return "category.crop";
        case ItemType::GOOD: return "category.good";
        case ItemType::FISH: return "category.fish";
        case ItemType::MATERIAL: return "category.material";
    }
    return {};
}

// The category icons join with the visual database's misc sprites.
engine::SpriteRef ItemDesc::RewardCategoryIcon() const { return nullptr; }

// A negative id ends before the static data is touched, and an id without a record ends in the
// same empty text.
std::string ItemDesc::GetSourceLocaSourceDescription() const {
    if (sourceDescId < 0) return {};
    IStaticData* data = IStaticData::Reach("ItemDesc");
    if (data == nullptr) return {};
    const auto source = data->GetById(sourceDescId);
    if (!source) return {};
    const std::string key = source->LocaSourceDescription();
    if (itemType == ItemType::GOOD) {
        // Goods name the level at which their recipe unlocks, so the lookup takes this item's own
        // id, not the source's, and fills the "buildinglevel" placeholder.
        const int32_t level = data->GetItemsRecipeUnlockLevel(id);
        return LocalizableString(key, "buildinglevel", level, false).ToString();
    }
    return LocalizableString::Get(key);
}

std::string ItemDesc::GetLocalizedLocaDescription(bool withLocaSourceDescription) const {
    std::string text = LocalizableString::Get(locaDescription);
    if (withLocaSourceDescription) text += "\n" + GetSourceLocaSourceDescription();
    return text;
}

}  // namespace tolvan
