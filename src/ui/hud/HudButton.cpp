/*
 * Keeps the decoration button's badge in step with the player's unlocks and hands its tap to the
 * decoration window. The scene-sync flag leads to UpdateBadge directly, unlock and progression
 * events only after a check that the sync is done. OnSubscribe and OnUnsubscribe must name the
 * same handlers, or one would outlive the subscription.
 */
#include "ui/hud/HudButton.h"

#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/UnlockInventory.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "ui/hud/IRoomDecorationWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"
#include "world/records/RoomDecoDesc.h"

namespace tolvan {

void HudButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<HudButton>("Tolvan.HudButton")
            .Base<BaseUi>()
            .Field("button", &HudButton::button)
            .Field("badge", &HudButton::badge);
        return true;
    }();
    (void)registered;
}

// Stops at the first unlocked id that the database knows as a room decoration and that is not yet
// cleared; other unlocks are passed over. Without a design database the answer is false.
bool HudButton::HasNewDecoration() {
    DesignDB* designDb = GetDesignDb();
    if (designDb == nullptr) return false;
    for (const int32_t descId : Game::UnlockInventory().DescIds()) {
        if (descId > 0 && designDb->GetById<RoomDecoDesc>(descId) != nullptr &&
            !Game::DescProgression().IsCleared(descId))
            return true;
    }
    return false;
}

// The badge is a mark, not a count: three new decorations still set 1.
void HudButton::UpdateBadge() {
    // A badge that counts its children is not set from here.
    if (NotificationBadge* own = badge.Get(); own != nullptr && own->HasExplicitValue())
        own->SetValue(HasNewDecoration() ? 1 : 0);
}

void HudButton::OnSubscribe() {
    if (button) button->AddListener(Delegate<>(this, &HudButton::OnClick));
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(this, &HudButton::UpdateBadge));
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(this, &HudButton::OnUnlocksOrProgressionChanged);
    Game::EventBus().Listen<TolvanEvent::DescProgressionAdded>(this, &HudButton::OnUnlocksOrProgressionChanged);
}

void HudButton::OnUnsubscribe() {
    if (button) button->RemoveListener(Delegate<>(this, &HudButton::OnClick));
    Game::IsSceneSyncCompleted().RemoveHandler(Delegate<>(this, &HudButton::UpdateBadge));
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(this, &HudButton::OnUnlocksOrProgressionChanged);
    Game::EventBus().Unlisten<TolvanEvent::DescProgressionAdded>(this, &HudButton::OnUnlocksOrProgressionChanged);
}

void HudButton::OnUnlocksOrProgressionChanged() {
    // Events during the sync are dropped here; the flag's own handler refreshes the badge.
    if (Game::IsSceneSyncCompleted().IsTrue()) UpdateBadge();
}

void HudButton::OnClick() {
    // Without a reachable window the tap opens nothing.
    if (IRoomDecorationWindow* window = IRoomDecorationWindow::Reach("HudButton.OnClick")) window->OpenRoomDecoration();
}

}  // namespace tolvan
