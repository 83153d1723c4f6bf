#pragma once

// The interaction locks: the tutorial, scripted sequences and a few features stop the
// player from using anything but what they point at. Whoever sets a lock clears it; the
// lock keeps its state across scene changes.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ObjView;

class LockManager {
public:
    LockManager() = default;

    // World lock: only this object view may be tapped. Counts as set while assigned, even
    // once its object has been destroyed.
    engine::Handle<ObjView> WorldLockToView;
    // World lock: only views of these descs may be tapped.
    std::vector<int32_t> WorldLockToDescId;
    bool WorldLockAll = false;
    // Only this UI object may be used. Counts as set while assigned, even once its object
    // has been destroyed.
    engine::Handle<engine::GameObject> UiLockToUiElement;
    bool UiLockAll = false;
    // Nothing may be used (scripted sequences; the tutorial between two targets).
    bool LockAll = false;
    bool LockAllTemporary = false;

    bool IsWorldLockActive() const { return !WorldLockToView.IsReallyNull() || !WorldLockToDescId.empty(); }

    // May this UI object be used? A refusal shows nothing.
    bool IsInteractionAllowed(const engine::GameObject* withUiElement) const;
    // May this object view (of the desc `viewDescId`, 0 for a view without desc) be tapped?
    // A refusal tells the player with a floating text over the object (IWorldTapRefusal) and
    // posts OnInteractionNotAllowed. The view is taken as the component it is, since the
    // views are built on the window kernel and not the other way round.
    bool IsInteractionAllowed(const engine::Component* withWorldObject, int32_t viewDescId) const;
    // Nothing at all is locked.
    bool IsInteractionAllowed() const;

private:
    bool IsWorldTarget(const engine::Component* view, int32_t viewDescId) const;
};

}  // namespace tolvan
