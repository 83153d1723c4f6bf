/*
 * Fills a row that counts towards one target, from a counter condition and the amount passed in.
 * The row stores neither of them, so a changed amount shows only after another call to SetItem.
 */
#include "quests/ui/QuestItemEntry.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/IconDesc.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void QuestItemEntry::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestItemEntry>("Tolvan.QuestItemEntry")
            .Base<BaseUi>()
            .Field("icon", &QuestItemEntry::icon)
            .Field("label", &QuestItemEntry::label)
            .Field("checkmark", &QuestItemEntry::checkmark);
        return true;
    }();
    (void)registered;
}

void QuestItemEntry::SetItem(const CounterTargetCondition& itemTask, int32_t completedAmount) {
    DesignDB* design = GetDesignDb();
    const auto item = design != nullptr ? design->GetById<IconDesc>(itemTask.targetDescId) : nullptr;
    // With no desc found the image keeps the sprite and size it has. The native size comes from
    // the sprite, so it is set after it.
    if (engine::Image* image = icon.Get(); image != nullptr && item != nullptr) {
        image->SetSprite(item->Icon);
        image->SetNativeSize();
    }
    if (TolvanText* text = label.Get())
        text->SetText(std::to_string(completedAmount) + "/" + std::to_string(itemTask.targetCount));
    // Going past the target still counts as done: 7 of 5 reads "7/5" and is checked.
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(completedAmount >= itemTask.targetCount);
}

}  // namespace tolvan
