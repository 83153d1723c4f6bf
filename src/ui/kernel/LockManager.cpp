#include "ui/kernel/LockManager.h"

#include <algorithm>

#include "buildings/SimpleWorldTextMessage.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/events/TolvanEvent.h"
#include "world/views/ObjView.h"

namespace tolvan {

namespace {

// Tapping on while locked shows the refusal once a second at most.
constexpr float RefusalTextAntiSpamSeconds = 1.0f;

}  // namespace

bool LockManager::IsInteractionAllowed(const engine::GameObject* withUiElement) const {
    if (LockAllTemporary || LockAll || UiLockAll) return false;
    if (!UiLockToUiElement.IsReallyNull()) {
        return withUiElement != nullptr && UiLockToUiElement.id() == withUiElement->objectId();
    }
    return !IsWorldLockActive();
}

bool LockManager::IsWorldTarget(const ObjView* view, int32_t viewDescId) const {
    if (view != nullptr && !WorldLockToView.IsReallyNull() && WorldLockToView.id() == view->objectId()) return true;
    return std::find(WorldLockToDescId.begin(), WorldLockToDescId.end(), viewDescId) != WorldLockToDescId.end();
}

bool LockManager::IsInteractionAllowed(const ObjView* withWorldObject, int32_t viewDescId) const {
    const bool worldLocked = IsWorldLockActive();
    const bool allowed = !LockAllTemporary && !LockAll && !WorldLockAll &&
                         (worldLocked ? IsWorldTarget(withWorldObject, viewDescId) : UiLockToUiElement.IsReallyNull());
    if (allowed) return true;
    if (withWorldObject != nullptr) {
        SimpleWorldTextMessage::CreateNewMessage(withWorldObject, Loca::GetExternal("lockmanager.tapinvalid.objview"),
                                                 RefusalTextAntiSpamSeconds);
    }
    Game::EventBus().Post<TolvanEvent::OnInteractionNotAllowed>();
    return false;
}

bool LockManager::IsInteractionAllowed() const {
    return !LockAllTemporary && !LockAll && !WorldLockAll && !UiLockAll && WorldLockToView.IsReallyNull() &&
           UiLockToUiElement.IsReallyNull() && WorldLockToDescId.empty();
}

}  // namespace tolvan
