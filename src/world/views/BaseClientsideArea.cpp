/*
 * Checks the own farmer's distance in every update and calls the derived area's handler on the
 * change from outside to inside, while a shared static list tracks the live areas.
 */
#include "world/views/BaseClientsideArea.h"

#include <algorithm>

#include "engine/math/Transform.h"
#include "world/views/IInteractingActors.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

std::vector<BaseClientsideArea*>& BaseClientsideArea::BaseAreas() {
    static std::vector<BaseClientsideArea*> areas;
    return areas;
}

void BaseClientsideArea::Awake() {
    isInside = false;
    hasFired = false;
    BaseAreas().push_back(this);
}

void BaseClientsideArea::OnDestroy() {
    auto& areas = BaseAreas();
    areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
}

void BaseClientsideArea::Update() {
    const IInteractingActors* actors = IInteractingActors::Reach("BaseClientsideArea");
    const InteractiveObjectView* me = actors != nullptr ? actors->ViewOf(actors->OwnFarmer()) : nullptr;
    if (me == nullptr) return;
    const engine::Vector3 offset = me->transform()->position() - transform()->position();
    // Comparing squares saves the root: at radius 3 an offset of (2, 0, 2) gives 8 against 9,
    // which is inside. The edge itself counts as inside.
    const float squared = offset.sqrMagnitude();
    const bool inside = squared <= radius * radius;
    if (!isInside && inside && (!FireOnlyOnce() || !hasFired)) {
        hasFired = true;
        HandlePlayerInside();
    }
    // Stored on leaving too, which arms the next entry.
    isInside = inside;
}

}  // namespace tolvan
