#include "world/views/BaseClientsideArea.h"

#include <algorithm>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/math/Transform.h"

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
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) return;
    const engine::Vector3 offset = me->transform()->position() - transform()->position();
    const float squared = offset.sqrMagnitude();
    const bool inside = squared <= radius * radius;
    if (!isInside && inside && (!FireOnlyOnce() || !hasFired)) {
        hasFired = true;
        HandlePlayerInside();
    }
    isInside = inside;
}

}  // namespace tolvan
