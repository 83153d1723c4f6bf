#pragma once

// One reward icon on its way to the display that counts it: it pops out where the reward
// came from, bounces there for a moment, then flies along a curve to the display and runs its
// callback on arrival. Positions are screen pixels; times are real time, so game-time scaling
// never stretches a reward's arrival.

#include <array>
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace tolvan {

class UiParticleEffect;

class FlyingItemUi : public engine::Component {
public:
    static constexpr float BounceDuractionInSecs = 1.5f;
    static constexpr float DefaultFlyDuration = 0.8f;
    static constexpr float DefaultBounceAndFlyingTime = 2.3f;
    static constexpr float DefaultBonusItemDelay = 1.0f;
    static constexpr float DefaultItemDelay = 0.5f;
    static constexpr float DefaultBounceDistanceFactor = 1.2f;
    static constexpr float DefaultBounceHeightFactor = 1.2f;
    static constexpr float MoveStopPercentage = 0.8f;
    static constexpr float BounceUpPercentage = 0.3f;

    // May be empty: then the icon flies without a trail.
    engine::Template starTrailEffectPrefab;
    engine::Handle<engine::Image> iconItem;
    engine::Handle<engine::Transform> iconTransform;
    engine::Handle<engine::Text> txtAmount;

    static void RegisterType();

    void Awake() override;
    void Update() override;

    void Setup(const engine::SpriteRef& icon, int amount, bool showAmount, const std::string& rewardAmountLocaKey,
               float iconScale, float bounceDistanceFactor);
    void Setup(const engine::SpriteRef& icon);
    void BounceThenFly(engine::Vector2 screenOriginControlPoint, engine::Vector2 screenOrigin,
                       engine::Vector2 screenDestination, engine::Vector2 screenDestinationControlPoint,
                       std::function<void()> onCompleteCallback);
    // Without bounce; the flight lasts the default duration whatever is asked.
    void Fly(engine::Vector2 screenOriginControlPoint, engine::Vector2 screenOrigin, engine::Vector2 screenDestination,
             engine::Vector2 screenDestinationControlPoint, float durationInSecs,
             std::function<void()> onCompleteCallback);
    void Run();

    // The amount's text part: none for exactly 1, else a signed number.
    static std::string AmountText(int amount);

    bool IsBouncing() const { return isBouncing; }
    bool IsFlying() const { return isFlying; }
    UiParticleEffect* StarTrail() const;

private:
    void UpdateBounce(float now);
    void UpdateFlight(float now);
    void BuildPath(engine::Vector2 from);
    engine::Vector2 PointAtArcFraction(float fraction) const;

    std::array<engine::Vector2, 4> path{};
    std::array<float, 33> arcLengths{};
    bool isFlying = false;
    float startTime = 0.0f;
    std::function<void()> onCompleteAction;
    engine::Handle<UiParticleEffect> starTrailEffect;
    bool isBouncing = false;
    float bounceStartTime = 0.0f;
    float distanceFactorByScreenResolution = 0.0f;
    float bounceDistanceFactor = DefaultBounceDistanceFactor;
    engine::Vector3 bounceDirection{};
    engine::Vector2 screenOriginControlPoint{};
    engine::Vector2 screenOrigin{};
    engine::Vector2 screenDestination{};
    engine::Vector2 screenDestinationControlPoint{};
};

}  // namespace tolvan
