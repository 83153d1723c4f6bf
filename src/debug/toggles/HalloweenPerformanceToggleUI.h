#pragma once

// The performance panel of a seasonal event area: each toggle switches one part of the area
// (effects, decoration, navigation obstacles, music, spawners) so a developer can see what
// each part costs. It lifts itself to the top of the scene so hiding the area never hides it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class HalloweenPerformanceToggleUI : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> EventArea;
    engine::Handle<engine::GameObject> VFX;
    engine::Handle<engine::GameObject> Decoration;
    engine::Handle<engine::GameObject> DecorationDynamic;
    engine::Handle<engine::GameObject> DecorationBaked;
    engine::Handle<engine::GameObject> NavMeshObstacles;
    engine::Handle<engine::GameObject> NavMeshObsDynamic;
    engine::Handle<engine::GameObject> NavMeshObsBaked;
    engine::Handle<engine::GameObject> Spawners;
    engine::Handle<engine::GameObject> MusicSource;
    engine::Handle<engine::GameObject> Tutorials;
    engine::Handle<engine::GameObject> NPCs;

    engine::Handle<engine::Toggle> ToggleEventArea;
    engine::Handle<engine::Toggle> ToggleVFX;
    engine::Handle<engine::Toggle> ToggleDecoration;
    engine::Handle<engine::Toggle> ToggleDecorationDynamic;
    engine::Handle<engine::Toggle> ToggleDecorationBaked;
    engine::Handle<engine::Toggle> ToggleNavMeshObstacles;
    engine::Handle<engine::Toggle> ToggleNavMeshObsDynamic;
    engine::Handle<engine::Toggle> ToggleNavMeshObsBaked;
    engine::Handle<engine::Toggle> ToggleNavMeshObsOther;
    engine::Handle<engine::Toggle> ToggleMusicSource;
    engine::Handle<engine::Toggle> ToggleSpawnersTutsNPCs;

    // Every navigation obstacle under the event area, inactive ones included, that is not
    // under the obstacles' own object.
    void ToggleOtherNavMeshObstacles(bool isOn);
    // `src` is `parent` or lies anywhere below it.
    static bool HasParent(const engine::GameObject* src, const engine::GameObject* parent);

    void Awake() override;
};

}  // namespace tolvan
