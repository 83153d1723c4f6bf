/*
 * Answers whether a UI object, a world object or anything at all may be used, from the lock fields
 * that other code sets. The general locks are tested first, then the specific targets. Only the
 * world query has side effects when it refuses: a text and an event.
 */
#include "ui/kernel/LockManager.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/events/TolvanEvent.h"
#include "engine/scene/Component.h"
#include "ui/kernel/IWorldTapRefusal.h"

namespace tolvan {

namespace {

// Tapping on while locked shows the refusal once a second at most.
constexpr float RefusalTextAntiSpamSeconds = 1.0f;

}  // namespace

bool LockManager::IsInteractionAllowed(const engine::GameObject* withUiElement) const {
    if (LockAllTemporary || LockAll || UiLockAll) return false;
    if (!UiLockToUiElement.IsReallyNull()) {
        // Compared by id, so a destroyed target still blocks every other element.
        return withUiElement != nullptr && UiLockToUiElement.id() == withUiElement->objectId();
    }
    // Without a UI target, a world target closes the whole UI.
    return !IsWorldLockActive();
}

bool LockManager::IsWorldTarget(const engine::Component* view, int32_t viewDescId) const {
    if (view != nullptr && !WorldLockToView.IsReallyNull() && WorldLockToView.id() == view->objectId()) return true;
    return std::find(WorldLockToDescId.begin(), WorldLockToDescId.end(), viewDescId) != WorldLockToDescId.end();
}

bool LockManager::IsInteractionAllowed(const engine::Component* withWorldObject, int32_t viewDescId) const {
    const bool worldLocked = IsWorldLockActive();
    const bool allowed = !LockAllTemporary && !LockAll && !WorldLockAll &&
                         (worldLocked ? IsWorldTarget(withWorldObject, viewDescId) : UiLockToUiElement.IsReallyNull());
    if (allowed) return true;
    if (withWorldObject != nullptr) {
        if (IWorldTapRefusal* refusal = IWorldTapRefusal::Reach("LockManager")) {
            refusal->ShowRefusal(*withWorldObject, Loca::GetExternal("lockmanager.tapinvalid.objview"),
                                 RefusalTextAntiSpamSeconds);
        }
    }
    // Posted for a null view as well, where no text can be shown.
    Game::EventBus().Post<TolvanEvent::OnInteractionNotAllowed>();
    return false;
}

bool LockManager::IsInteractionAllowed() const {
    return !LockAllTemporary && !LockAll && !WorldLockAll && !UiLockAll && WorldLockToView.IsReallyNull() &&
           UiLockToUiElement.IsReallyNull() && WorldLockToDescId.empty();
}

}  // namespace tolvan
