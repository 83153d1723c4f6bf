#pragma once

// On the world model that stands in for a building the player's level does not unlock yet:
// a tap (not the end of a drag) moves the camera there and explains the level needed.

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan {

class BuildingDesc;

class LockedByLevelModelBehavior : public engine::Component,
                                   public engine::IPointerClickHandler,
                                   public engine::IDragHandler {
public:
    std::shared_ptr<const BuildingDesc> lockedDesc;

    static void RegisterType();

    void Init(std::shared_ptr<const BuildingDesc> desc) { lockedDesc = std::move(desc); }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // The camera approaches the focus at the own farmer's walking pace, the head-up display
    // hides, and the level-required popup names the building and its level; closing the
    // popup brings the display back. False when no popup could open (the display stays).
    static bool ShowLevelLockedPopup(const BuildingDesc& desc, const engine::Vector3& focusPosition);
    static void OnClosePopup();

    bool dragged = false;
};

}  // namespace tolvan
