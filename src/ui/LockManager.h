#pragma once

// The interaction locks (tutorial and popups lock the world or the UI).

#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class LockManager {
public:
    LockManager() = default;

    bool WorldLockAll = false;
    bool UiLockAll = false;
    std::vector<int32_t> LockedDescIds;
    // Only this UI object may be used. Counts as set while assigned, even once its object
    // has been destroyed.
    engine::Handle<engine::GameObject> UiLockToUiElement;
    // Nothing may be used (scripted sequences; the tutorial between two targets).
    bool LockAll = false;
    bool LockAllTemporary = false;

    // May this UI object be used? A refusal shows nothing.
    bool IsInteractionAllowed(const engine::GameObject* withUiElement) const {
        if (LockAllTemporary || LockAll || UiLockAll) return false;
        if (!UiLockToUiElement.IsReallyNull()) {
            return withUiElement != nullptr && UiLockToUiElement.id() == withUiElement->objectId();
        }
        // A world lock (only some objects may be tapped) leaves the UI unusable.
        return LockedDescIds.empty();
    }
};

}  // namespace tolvan
