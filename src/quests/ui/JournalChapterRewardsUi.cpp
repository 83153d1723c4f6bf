/*
 * Fills a fixed set of reward widgets from a quest's reward list, pairing widget i with reward i.
 * For each reward it finds the desc to display, then sets tooltip, icon and amount on the widget.
 */
#include "quests/ui/JournalChapterRewardsUi.h"

#include <memory>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "ui/widgets/IconTextUi.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/ConsumableDesc.h"

namespace tolvan {

namespace {

// The desc a reward stands for on the page: the building a storage consumable adds.
std::shared_ptr<ObjDesc> ShownDesc(DesignDB& design, int32_t rewardDescId) {
    // A desc that is null or not a consumable makes the cast below null, so it is returned as it
    // came. For a consumable of the storage type, param holds the id of the building, which is
    // looked up in its place.
    std::shared_ptr<ObjDesc> desc = design.GetById(rewardDescId);
    const auto consumable = std::dynamic_pointer_cast<ConsumableDesc>(desc);
    if (consumable != nullptr && consumable->type == ConsumableType::ADD_BUILDING_TO_STORAGE)
        return design.GetById(consumable->param);
    return desc;
}

}  // namespace

void JournalChapterRewardsUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<JournalChapterRewardsUi>("Tolvan.JournalChapterRewardsUi")
            .Base<BaseUi>()
            .Field("uiRewards", &JournalChapterRewardsUi::uiRewards);
        return true;
    }();
    (void)registered;
}

void JournalChapterRewardsUi::SetupRewards(const QuestDesc& questDesc) {
    DesignDB* design = GetDesignDb();
    for (std::size_t i = 0; i < uiRewards.size(); ++i) {
        IconTextUi* widget = uiRewards[i].Get();
        if (widget == nullptr) continue;
        // With four widgets and two rewards, widgets 0 and 1 are filled while 2 and 3 are hidden.
        // Without a design database all are hidden, which also keeps the dereference below valid.
        const bool shown = i < questDesc.rewards.size() && design != nullptr;
        widget->gameObject()->SetActive(shown);
        if (!shown) continue;
        const DescAmount& reward = questDesc.rewards[i];
        // The design database keeps its records for the whole run.
        const ObjDesc* desc = ShownDesc(*design, reward.descId).get();
        if (desc != nullptr) {
            widget->SetupTooltip(desc);
            bool generated = false;
            widget->SetIcon(RecordExtensionMethods::GetIcon(desc, generated, RewardIconSize, RewardIconSize));
        }
        widget->SetTextAmount(reward.amount);
    }
}

}  // namespace tolvan
