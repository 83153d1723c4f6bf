/*
 * Writes one of four localised texts into a single text widget: ShowActiveStatus picks by whether
 * cooking can start, ShowCooldown by which cooldown is running. No timer runs here, so the time
 * shown moves on only when the caller passes a new remaining time.
 */
#include "minigames/ui/StatusMessage.h"

#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/TimeFormatter.h"

namespace tolvan {

void StatusMessage::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<StatusMessage>("Tolvan.StatusMessage")
            .Base<BaseUi>()
            .Field("statusClickStartLocaKey", &StatusMessage::statusClickStartLocaKey)
            .Field("statusDragIngredientsLocaKey", &StatusMessage::statusDragIngredientsLocaKey)
            .Field("statusAttemptsCooldownLocaKey", &StatusMessage::statusAttemptsCooldownLocaKey)
            .Field("statusComboCooldownLocaKey", &StatusMessage::statusComboCooldownLocaKey)
            .Field("tolvanText", &StatusMessage::tolvanText);
        return true;
    }();
    (void)registered;
}

void StatusMessage::ShowActiveStatus(bool canStartCombo) {
    // The widget is given the key and looks up the text itself.
    if (TolvanText* shown = tolvanText.Get())
        shown->SetLocalizedText(canStartCombo ? statusClickStartLocaKey : statusDragIngredientsLocaKey);
}

void StatusMessage::ShowCooldown(bool isOnComboCooldown, int64_t remainingMilliseconds) {
    TolvanText* shown = tolvanText.Get();
    if (shown == nullptr) return;
    const std::string& key = isOnComboCooldown ? statusComboCooldownLocaKey : statusAttemptsCooldownLocaKey;
    // This text carries a value, so it is resolved here: the formatted time fills the "timeleft"
    // placeholder and the widget receives the finished string.
    shown->SetText(LocalizableString(key, TimeLeftPlaceholder, TimeFormatter::FormatTimeString(remainingMilliseconds, false),
                                     false)
                       .ToString());
}

}  // namespace tolvan
