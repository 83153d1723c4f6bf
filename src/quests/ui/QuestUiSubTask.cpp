/*
 * Registers the sub-task row with its icon, check mark and level label, so that a template can set
 * them by these field names; the code holds no other logic.
 */
#include "quests/ui/QuestUiSubTask.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

void QuestUiSubTask::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestUiSubTask>("Tolvan.QuestUiSubTask")
            .Base<BaseUi>()
            .Field("icon", &QuestUiSubTask::icon)
            .Field("checkMark", &QuestUiSubTask::checkMark)
            .Field("levelLabel", &QuestUiSubTask::levelLabel);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
