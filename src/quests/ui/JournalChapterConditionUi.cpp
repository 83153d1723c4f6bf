/*
 * Shows a single condition row: a loca key is looked up and written to the text, and the checkmark
 * follows a flag, with either step skipped when its handle is empty.
 */
#include "quests/ui/JournalChapterConditionUi.h"

#include "core/loca/Loca.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

void JournalChapterConditionUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<JournalChapterConditionUi>("Tolvan.JournalChapterConditionUi")
            .Base<BaseUi>()
            .Field("text", &JournalChapterConditionUi::text)
            .Field("checkmark", &JournalChapterConditionUi::checkmark);
        return true;
    }();
    (void)registered;
}

void JournalChapterConditionUi::SetText(const std::string& locaKey) {
    if (TolvanText* shown = text.Get()) shown->SetText(Loca::GetExternal(locaKey));
}

// Compares against the object's own active flag, so a progress update that leaves the result
// unchanged makes no SetActive call.
void JournalChapterConditionUi::MarkCompleted(bool completed) {
    engine::GameObject* mark = checkmark.Get();
    if (mark != nullptr && mark->activeSelf() != completed) mark->SetActive(completed);
}

}  // namespace tolvan
