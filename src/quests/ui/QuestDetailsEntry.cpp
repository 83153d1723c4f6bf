/*
 * Fills one row with an icon, a text and a mark, in one of two ways. Set takes all three from a
 * quest's condition and the server's counters, with the objective in its short form and the
 * progress after it in brackets. SetOrderType takes the icon from the required good but the long
 * text and the mark from the condition at the index, so both arguments have to describe the same
 * requirement.
 */
#include "quests/ui/QuestDetailsEntry.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/OrdersHelper.h"
#include "quests/Quest.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/IconDesc.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void QuestDetailsEntry::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestDetailsEntry>("Tolvan.QuestDetailsEntry")
            .Base<BaseUi>()
            .Field("icon", &QuestDetailsEntry::icon)
            .Field("label", &QuestDetailsEntry::label)
            .Field("Checkmark", &QuestDetailsEntry::Checkmark);
        return true;
    }();
    (void)registered;
}

void QuestDetailsEntry::Set(const QuestDesc& questDesc, const protocol::QuestModule& quest, int conditionIndex,
                            bool isNpcQuest) {
    (void)isNpcQuest;
    if (engine::Image* image = icon.Get()) image->SetSprite(QuestDescUtils::GetQuestIcon(questDesc, conditionIndex));
    if (TolvanText* text = label.Get())
        text->SetText(QuestDescUtils::GetQuestObjectiveLoca(questDesc, conditionIndex, false, false, false) + " (" +
                      QuestDescUtils::GetQuestProgress(questDesc, quest, conditionIndex) + ")");
    // The mark stands for the whole quest, not for this row: with one condition at 5/5 and another
    // at 1/3, both rows stay unchecked.
    if (engine::GameObject* mark = Checkmark.Get())
        mark->SetActive(Quest::AreAllConditionsMet(questDesc, quest.conditionProgress));
}

void QuestDetailsEntry::SetOrderType(const QuestDesc& questDesc, const DescAmount& requirement, int conditionIndex) {
    DesignDB* design = GetDesignDb();
    // Without design data or a matching desc the item is null, and the image is then given a null
    // sprite instead of keeping the one it had.
    const auto item = design != nullptr ? design->GetById<IconDesc>(requirement.descId) : nullptr;
    if (engine::Image* image = icon.Get()) image->SetSprite(item != nullptr ? item->Icon : nullptr);
    if (TolvanText* text = label.Get())
        text->SetText(QuestDescUtils::GetQuestObjectiveLoca(questDesc, conditionIndex, true, false, false));
    if (engine::GameObject* mark = Checkmark.Get())
        mark->SetActive(OrdersHelper::OrderConditionMet(&questDesc, conditionIndex));
}

}  // namespace tolvan
