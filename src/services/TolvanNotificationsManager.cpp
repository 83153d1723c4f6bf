/*
 * Publishes the component in the game's slot on Awake; the latest instance to awake takes it over.
 */
#include "services/TolvanNotificationsManager.h"

#include "core/Game.h"

namespace tolvan {

void TolvanNotificationsManager::Awake() { Game::NativeNotifications() = this; }

}  // namespace tolvan
