// The possible contents of reward pools as reward windows list them. It lives with the
// widgets: it reads the economy's pool records, which the kernel does not know.

#include <memory>
#include <vector>

#include "core/loca/LocalizableString.h"
#include "economy/records/RewardPoolDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/desc/RewardCategory.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

namespace {

// Used as both width and height of the icons requested for individual items.
constexpr int PoolIconSize = 128;

// Gives the name of the object's actual class, not of ObjDesc; a type the registry does not know
// falls back to the compiler's own spelling, which differs between platforms.
std::string TypeNameOf(const ObjDesc& desc) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(desc)));
    return type != nullptr ? type->shortName() : std::string(typeid(desc).name());
}

}  // namespace

// Collects in one pass over the pools and builds the entries afterwards, so individual items come
// first in pool order, followed by the categories in the order they were first met. Items are not
// merged, categories are: two individual entries of one desc plus three entries of one category
// give three rows. Unknown pool or desc ids are skipped, and without a design database the list is
// empty.
std::vector<UiUtils::RewardPoolContentEntry> UiUtils::GetRewardPoolContent(
    const std::vector<int32_t>& rewardPoolDescIds) {
    DesignDB* designDb = BaseUi::GetDesignDb();
    if (designDb == nullptr) return {};
    std::vector<std::shared_ptr<ObjDesc>> items;
    std::vector<const IRewardCategory*> categories;
    // The descs stay in the design database for the whole run, so the category pointers hold.
    auto seen = [&categories](RewardCategory category) {
        // Compares category values, not pointers, since different descs can belong to the same
        // category.
        for (const IRewardCategory* held : categories)
            if (held->RewardCategory() == category) return true;
        return false;
    };
    for (int32_t poolId : rewardPoolDescIds) {
        const auto pool = std::dynamic_pointer_cast<RewardPoolDesc>(designDb->GetById(poolId));
        if (pool == nullptr) continue;
        for (const RewardPoolEntry& entry : pool->entries) {
            std::shared_ptr<ObjDesc> desc = designDb->GetById(entry.descId);
            if (desc == nullptr) continue;
            if (entry.displayType == RewardDisplayTypes::Individual) {
                items.push_back(std::move(desc));
                continue;
            }
            // Any entry not shown individually must supply a category; one that cannot is logged
            // and left out, and the rest of the pool still counts.
            const auto* category = dynamic_cast<const IRewardCategory*>(desc.get());
            if (category == nullptr) {
                engine::Debug::LogError("Tried to categorize desc of type " + TypeNameOf(*desc) +
                                        ", but does not implement IRewardCategory");
            } else if (!seen(category->RewardCategory())) {
                // The first desc met in a category supplies the icon and the name for the whole
                // group.
                categories.push_back(category);
            }
        }
    }
    std::vector<RewardPoolContentEntry> content;
    for (const std::shared_ptr<ObjDesc>& desc : items) {
        bool generated = false;
        content.push_back({RecordExtensionMethods::GetIcon(desc.get(), generated, PoolIconSize, PoolIconSize),
                           LocalizableString::Get(desc->SupportsPlural() ? desc->locaNamePlural : desc->locaName)});
    }
    for (const IRewardCategory* category : categories)
        content.push_back({category->RewardCategoryIcon(), LocalizableString::Get(category->RewardCategoryKey())});
    return content;
}

}  // namespace tolvan
