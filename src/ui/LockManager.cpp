/*
 * Decides whether the player may use a UI object, a world object or anything at all under the
 * current locks. Blanket locks are tested first, then the ones that name a target. Only a refused
 * world object posts an event.
 */
#include "ui/LockManager.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/Game.h"
#include "core/TolvanEvent.h"
#include "world/ObjView.h"

namespace tolvan {

bool LockManager::IsInteractionAllowed(const engine::GameObject* withUiElement) const {
    if (LockAllTemporary || LockAll || UiLockAll) return false;
    if (!UiLockToUiElement.IsReallyNull()) {
        // Compared by id, so a lock whose object is gone still refuses the others.
        return withUiElement != nullptr && UiLockToUiElement.id() == withUiElement->objectId();
    }
    return !IsWorldLockActive();
}

bool LockManager::IsWorldTarget(const ObjView* view, int32_t viewDescId) const {
    // Either match is enough. With desc ids 12 and 40 locked, desc 40 passes even with a null
    // view.
    if (view != nullptr && !WorldLockToView.IsReallyNull() && WorldLockToView.id() == view->objectId()) return true;
    return std::find(WorldLockToDescId.begin(), WorldLockToDescId.end(), viewDescId) != WorldLockToDescId.end();
}

bool LockManager::IsInteractionAllowed(const ObjView* withWorldObject, int32_t viewDescId) const {
    const bool worldLocked = IsWorldLockActive();
    // Under a world lock only its targets pass; without one, a lock to a single UI element closes
    // the world.
    const bool allowed = !LockAllTemporary && !LockAll && !WorldLockAll &&
                         (worldLocked ? IsWorldTarget(withWorldObject, viewDescId) : UiLockToUiElement.IsReallyNull());
    if (allowed) return true;
    // The floating "lockmanager.tapinvalid.objview" text over the object needs the world
    // texts; until they exist this event is what tells the rest of the client.
    Game::EventBus().Post(TolvanEvent::OnInteractionNotAllowed);
    return false;
}

// The strictest form: a lock that names an allowed target refuses here too.
bool LockManager::IsInteractionAllowed() const {
    return !LockAllTemporary && !LockAll && !WorldLockAll && !UiLockAll && WorldLockToView.IsReallyNull() &&
           UiLockToUiElement.IsReallyNull() && WorldLockToDescId.empty();
}

}  // namespace tolvan
