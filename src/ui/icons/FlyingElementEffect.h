#pragma once

// Spawns the flying reward icons: one icon with the whole amount, or the amount split over at
// most 15 icons, each bouncing at the origin and then flying to the destination. The callback
// runs once for every icon that arrives.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class FlyingElementEffect {
public:
    FlyingElementEffect() = delete;

    static constexpr int maxIconsPerSpawn = 15;

    static void SpawnFlyingItemUiFromWorld(const engine::SpriteRef& icon, int amount, int rewardEffectDataDescId,
                                           engine::Vector3 worldOrigin, engine::Vector2 screenDestination,
                                           bool splitAmount, bool showAmount, float iconScale,
                                           float bounceDistanceFactor, std::function<void()> onFlyingFinished);
    // With a reward-effect record (id 0 or more) the icons start a second later.
    static void SpawnFlyingItemUi(const engine::SpriteRef& icon, int amount, int rewardEffectDataDescId,
                                  engine::Vector2 screenOrigin, engine::Vector2 screenDestination, bool splitAmount,
                                  bool showAmount, float iconScale, float bounceDistanceFactor,
                                  std::function<void()> onFlyingFinished);
    // Where a reward of that object (or slot of the focused reward window) comes from.
    static engine::Transform* GetSourceTransform(int32_t sourceObjectId, int slotIndex);

    // The amounts the icons carry: the first ones the rounded-up share, the rest one less;
    // they add up to the amount. Nothing for a split amount of 0 or less.
    static std::vector<int> SplitAmounts(int amount, bool splitAmount);

private:
    static void SpawnFlyingItemInternal(const engine::SpriteRef& icon, int amount, int rewardEffectDataDescId,
                                        engine::Vector2 screenOrigin, engine::Vector2 screenDestination,
                                        bool splitAmount, bool showAmount, float iconScale, float bounceDistanceFactor,
                                        const std::function<void()>& onFlyingFinished);
};

}  // namespace tolvan
