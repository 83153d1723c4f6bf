/*
 * Shows received items one after another from a queue. PlayItemReceiveAnim only appends, and
 * Update takes one entry off the front once animDuration has passed since the last line, fills the
 * widgets and triggers the animation.
 */
#include "ui/popups/BackpackInventoryItemReceivedNotifierUi.h"

#include <string>

#include "core/anim/AnimHashes.h"
#include "core/loca/Loca.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void BackpackInventoryItemReceivedNotifierUi::RegisterType() {
    engine::TypeRegistry::Register<BackpackInventoryItemReceivedNotifierUi>("Tolvan.BackpackInventoryItemReceivedNotifierUi")
        .Base<engine::Component>()
        .Field("animator", &BackpackInventoryItemReceivedNotifierUi::animator)
        .Field("icon", &BackpackInventoryItemReceivedNotifierUi::icon)
        .Field("destinationIcon", &BackpackInventoryItemReceivedNotifierUi::destinationIcon)
        .Field("text", &BackpackInventoryItemReceivedNotifierUi::text);
}

void BackpackInventoryItemReceivedNotifierUi::PlayItemReceiveAnim(const std::vector<QueueEntry>& entries) {
    descAmountsToShow.insert(descAmountsToShow.end(), entries.begin(), entries.end());
}

void BackpackInventoryItemReceivedNotifierUi::Update() {
    if (descAmountsToShow.empty()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // With a line shown at 10.0 seconds, the next one waits at 11.5 and shows at 11.7. After a
    // longer quiet spell a new entry shows on the next Update.
    if (now - timeLastNotification <= animDuration) return;
    // Copied, because pop_front destroys the queue's own entry while its values are still needed
    // below.
    const QueueEntry entry = descAmountsToShow.front();
    descAmountsToShow.pop_front();
    if (engine::Image* image = icon.Get()) image->SetSprite(entry.Desc ? entry.Desc->Icon : engine::SpriteRef());
    if (engine::Image* barn = destinationIcon.Get()) barn->gameObject()->SetActive(entry.IsGoingToBarn);
    if (engine::Text* line = text.Get()) {
        // An amount of 1 takes the singular name and 3 takes the plural. Without a description the
        // name stays empty and only the amount shows.
        const std::string name =
            entry.Desc ? Loca::GetExternal(entry.Amount < 2 ? entry.Desc->locaName : entry.Desc->locaNamePlural) : "";
        line->SetText("+" + std::to_string(entry.Amount) + " " + name);
    }
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(AnimHashes::ShowHash);
    timeLastNotification = now;
}

}  // namespace tolvan
