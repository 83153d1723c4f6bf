/*
 * Connects the toggles of a developer panel to the objects of an event area. Awake detaches the
 * panel from its parent and registers one listener per toggle that is present; from then on each
 * change of a control runs through its listener to SetActive on the bound parts. One control
 * differs: it enables or disables single obstacle components found under the area. The listeners
 * hold handles and resolve them at every change, so a panel or part that has gone away is passed
 * over.
 */
#include "debug/toggles/HalloweenPerformanceToggleUI.h"

#include <initializer_list>
#include <vector>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

using Part = engine::Handle<engine::GameObject>;

// The handle is resolved on every call, so a part that was left unset or has since been destroyed
// is skipped.
void SetActive(const Part& part, bool isOn) {
    if (engine::GameObject* object = part.Get()) object->SetActive(isOn);
}

// The toggle switches the parts for as long as the panel exists.
void Bind(const engine::Handle<engine::Toggle>& control, engine::Handle<HalloweenPerformanceToggleUI> panel,
          std::initializer_list<Part HalloweenPerformanceToggleUI::*> parts) {
    engine::Toggle* toggle = control.Get();
    if (toggle == nullptr) return;
    // The member pointers are copied into a vector because the array behind an initializer_list
    // ends with the Bind call, while the listener runs much later. Storing members instead of
    // objects means each change reads the panel's current handles.
    toggle->onValueChanged.AddListener([panel, members = std::vector(parts)](bool isOn) {
        if (HalloweenPerformanceToggleUI* alive = panel.Get())
            for (Part HalloweenPerformanceToggleUI::*part : members) SetActive(alive->*part, isOn);
    });
}

}  // namespace

void HalloweenPerformanceToggleUI::RegisterType() {
    using P = HalloweenPerformanceToggleUI;
    engine::TypeRegistry::Register<P>("Tolvan.HalloweenPerformanceToggleUI")
        .Base<engine::Component>()
        .Field("EventArea", &P::EventArea)
        .Field("VFX", &P::VFX)
        .Field("Decoration", &P::Decoration)
        .Field("DecorationDynamic", &P::DecorationDynamic)
        .Field("DecorationBaked", &P::DecorationBaked)
        .Field("NavMeshObstacles", &P::NavMeshObstacles)
        .Field("NavMeshObsDynamic", &P::NavMeshObsDynamic)
        .Field("NavMeshObsBaked", &P::NavMeshObsBaked)
        .Field("Spawners", &P::Spawners)
        .Field("MusicSource", &P::MusicSource)
        .Field("Tutorials", &P::Tutorials)
        .Field("NPCs", &P::NPCs)
        .Field("ToggleEventArea", &P::ToggleEventArea)
        .Field("ToggleVFX", &P::ToggleVFX)
        .Field("ToggleDecoration", &P::ToggleDecoration)
        .Field("ToggleDecorationDynamic", &P::ToggleDecorationDynamic)
        .Field("ToggleDecorationBaked", &P::ToggleDecorationBaked)
        .Field("ToggleNavMeshObstacles", &P::ToggleNavMeshObstacles)
        .Field("ToggleNavMeshObsDynamic", &P::ToggleNavMeshObsDynamic)
        .Field("ToggleNavMeshObsBaked", &P::ToggleNavMeshObsBaked)
        .Field("ToggleNavMeshObsOther", &P::ToggleNavMeshObsOther)
        .Field("ToggleMusicSource", &P::ToggleMusicSource)
        .Field("ToggleSpawnersTutsNPCs", &P::ToggleSpawnersTutsNPCs);
}

void HalloweenPerformanceToggleUI::Awake() {
    transform()->SetParent(nullptr);
    using P = HalloweenPerformanceToggleUI;
    const engine::Handle<P> self(this);
    Bind(ToggleEventArea, self, {&P::EventArea});
    Bind(ToggleVFX, self, {&P::VFX});
    Bind(ToggleDecoration, self, {&P::Decoration});
    Bind(ToggleDecorationDynamic, self, {&P::DecorationDynamic});
    Bind(ToggleDecorationBaked, self, {&P::DecorationBaked});
    Bind(ToggleNavMeshObstacles, self, {&P::NavMeshObstacles});
    Bind(ToggleNavMeshObsDynamic, self, {&P::NavMeshObsDynamic});
    Bind(ToggleNavMeshObsBaked, self, {&P::NavMeshObsBaked});
    // This control has no single part to switch, so it cannot go through Bind; it gets its own
    // listener with the same check that the panel still exists.
    if (engine::Toggle* other = ToggleNavMeshObsOther.Get()) {
        other->onValueChanged.AddListener([self](bool isOn) {
            if (P* alive = self.Get()) alive->ToggleOtherNavMeshObstacles(isOn);
        });
    }
    Bind(ToggleMusicSource, self, {&P::MusicSource});
    // One control drives three parts, switched in the order listed.
    Bind(ToggleSpawnersTutsNPCs, self, {&P::Spawners, &P::Tutorials, &P::NPCs});
}

void HalloweenPerformanceToggleUI::ToggleOtherNavMeshObstacles(bool isOn) {
    const engine::GameObject* area = EventArea.Get();
    if (area == nullptr) return;
    const engine::GameObject* own = NavMeshObstacles.Get();
    for (engine::NavMeshObstacle* obstacle : area->GetComponentsInChildren<engine::NavMeshObstacle>(true)) {
        // Obstacles under NavMeshObstacles belong to that part's own toggle and are left alone.
        // Without that object there is nothing to exclude, so every obstacle under the area is
        // switched.
        if (own != nullptr && HasParent(obstacle->gameObject(), own)) continue;
        obstacle->SetEnabled(isOn);
    }
}

bool HalloweenPerformanceToggleUI::HasParent(const engine::GameObject* src, const engine::GameObject* parent) {
    if (src == nullptr || parent == nullptr) return false;
    // The walk starts at src itself and climbs until a transform has no parent. For a box inside a
    // row inside parent it compares box, row, then parent, and returns true at the third step.
    for (const engine::Transform* at = src->transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject() == parent) return true;
    }
    return false;
}

}  // namespace tolvan
