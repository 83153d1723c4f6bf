/*
 * Drives one countdown row: the caption is set once in Awake, and every Update derives the
 * remaining time anew from server time, so no counter is kept that could drift.
 */
#include "quests/ui/QuestLogTimer.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

void QuestLogTimer::RegisterType() {
    static const bool registered = [] {
        // The base type goes first because the registration below names it in Base; the static
        // local makes repeated calls harmless.
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestLogTimer>("Tolvan.QuestLogTimer")
            .Base<BaseUi>()
            .Field("label", &QuestLogTimer::label)
            .Field("timeLeft", &QuestLogTimer::timeLeft);
        return true;
    }();
    (void)registered;
}

void QuestLogTimer::Awake() {
    if (TolvanText* shown = label.Get()) shown->SetLocalizedText("quest_log.remaining_time");
}

void QuestLogTimer::SetResetTimestamp(int64_t timestamp) {
    resetTimestamp = timestamp;
    // Refreshes straight away, so the row shows the new countdown without waiting for the next
    // Update.
    Update();
}

void QuestLogTimer::Update() {
    TolvanText* shown = timeLeft.Get();
    if (shown == nullptr) return;
    const std::string left =
        TimeFormatter::FormatTimeString(ServerTime::GetTimeToTimestampInMillis(resetTimestamp), false);
    if (shown->text() != left) shown->SetText(left);
}

}  // namespace tolvan
