/*
 * Fills a reward row from a desc id and an amount, taking the picture from the design data and
 * writing the number as plain digits.
 */
#include "quests/ui/QuestRewardEntry.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanText.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void QuestRewardEntry::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestRewardEntry>("Tolvan.QuestRewardEntry")
            .Base<BaseUi>()
            .Field("icon", &QuestRewardEntry::icon)
            .Field("amountLabel", &QuestRewardEntry::amountLabel);
        return true;
    }();
    (void)registered;
}

void QuestRewardEntry::SetReward(const DescAmount& reward) {
    DesignDB* design = GetDesignDb();
    const auto desc = design != nullptr ? design->GetById(reward.descId) : nullptr;
    // The two parts are independent: without design data or a matching desc the image keeps the
    // sprite it had, while the amount below is still written.
    if (engine::Image* image = icon.Get(); image != nullptr && desc != nullptr) {
        bool generated = false;
        image->SetSprite(RecordExtensionMethods::GetIcon(desc.get(), generated, 128, 128));
    }
    if (TolvanText* amount = amountLabel.Get()) amount->SetText(std::to_string(reward.amount));
}

}  // namespace tolvan
