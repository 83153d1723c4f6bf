#pragma once

// The work at a production building for the NPC that lives there: its work points, the
// items the NPC holds while working, and the building's parts the NPC's clips show and
// hide (each restored to its own state at every end of work).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "npc/npcs/NpcItemSocket.h"
#include "npc/npcs/ProductionAnimationPoint.h"

namespace tolvan {

enum class ProductionAnimMode : int32_t { SinglePointClip = 0, MultiPointClips = 1 };

class ProductionAnimationSetup : public engine::Component {
public:
    static constexpr int BuildingEventClips = 2;

    std::string _comment1;
    bool MirrorCharacter = false;
    ProductionAnimMode ProductionAnimationMode = ProductionAnimMode::SinglePointClip;
    ProductionAnimationPointSimple ProductionAnimationPointSingle;
    std::vector<ProductionAnimationPoint> ProductionAnimationPoints;
    bool HideNewEquippedItemsAtProductionStart = true;
    std::vector<NpcTool> NpcItemsToEquip;
    std::vector<engine::Handle<engine::GameObject>> BuildingItems;
    engine::AnimationClipRef BuildingEventClip0Additive;
    engine::AnimationClipRef BuildingEventClip1Override;
    std::string _comment2;

    void Awake() override;

    const std::vector<ProductionAnimationPoint>& GetProductionAnimationStartPoints();
    // Single point: that point (an error without one). Several: the one nearest to `p`,
    // the first of equals; none without points.
    std::optional<ProductionAnimationPoint> GetClosestProductionAnimationPoint(const engine::Vector3& p);
    engine::AnimationClipRef GetBuildingEventClip(int i) const;
    bool HasMultiPointClips() const { return ProductionAnimationMode == ProductionAnimMode::MultiPointClips; }
    bool IsSinglePointClip() const { return ProductionAnimationMode == ProductionAnimMode::SinglePointClip; }
    void RestoreInitialBuildingItemsVisibilityState();
    // A designers' check: warns for every start point off the navigation mesh.
    void TestStartPoints();
    // An edit drops the cached start points.
    void OnValidate() { wrappedStartPoints.reset(); }

private:
    // Each building item with its own active flag when the building was created.
    std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> initialVisibility;
    std::optional<std::vector<ProductionAnimationPoint>> wrappedStartPoints;
};

}  // namespace tolvan
