/*
 * Moves one reward icon through two phases, a bounce and a flight, both driven by Update. Setup
 * fills in the picture and text; BounceThenFly or Fly then stores the route and starts the motion.
 * The bounce ends by calling Run, which builds a curve from wherever the icon is at that moment.
 * The flight follows this curve by arc length, and on arrival it stops the trail, runs the
 * callback and destroys the icon's own object.
 */
#include "ui/icons/FlyingItemUi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/animation/Easing.h"
#include "engine/app/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/UiManager.h"
#include "ui/icons/UiParticleEffect.h"

namespace tolvan {

namespace {

// Cubic Bezier: t = 0 gives p[0] and t = 1 gives p[3], while the two middle points only pull the
// curve towards them.
engine::Vector2 Bezier(const std::array<engine::Vector2, 4>& p, float t) {
    const float u = 1.0f - t;
    return engine::Vector2(u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3]);
}

}  // namespace

void FlyingItemUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<FlyingItemUi>("Tolvan.FlyingItemUi")
            .Base<engine::Component>()
            .FieldWith("starTrailEffectPrefab",
                       [](FlyingItemUi& self, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(self.starTrailEffectPrefab, json, context);
                       })
            .Field("iconItem", &FlyingItemUi::iconItem)
            .Field("iconTransform", &FlyingItemUi::iconTransform)
            .Field("txtAmount", &FlyingItemUi::txtAmount);
        return true;
    }();
    (void)registered;
}

void FlyingItemUi::Awake() {}

std::string FlyingItemUi::AmountText(int amount) {
    if (amount == 1) return {};
    // Widened to 64 bits before taking the absolute value, because the smallest int has no
    // positive counterpart in int. 5 gives "+5" and -3 gives "-3".
    return amount > 0 ? "+" + std::to_string(amount) : "-" + std::to_string(std::abs(int64_t{amount}));
}

void FlyingItemUi::Setup(const engine::SpriteRef& icon, int amount, bool showAmount,
                         const std::string& rewardAmountLocaKey, float iconScale, float bounceDistanceFactor_) {
    if (engine::Image* image = iconItem.Get()) image->SetSprite(icon);
    if (engine::Text* text = txtAmount.Get()) {
        // Cleared first so that the prefab's own text does not show when no amount is wanted.
        text->SetText({});
        if (showAmount || !rewardAmountLocaKey.empty()) {
            const std::string part = AmountText(amount);
            if (rewardAmountLocaKey.empty()) {
                text->SetText(part);
            } else {
                std::string localized = Loca::GetExternal(rewardAmountLocaKey);
                const std::string placeholder = "{amount}";
                // Only the first placeholder is replaced. With a text of "{amount} Bonus" and an
                // amount of 3 the label reads "+3 Bonus"; when the amount is hidden, or is exactly
                // 1, the placeholder becomes empty and the rest of the text stays.
                if (auto at = localized.find(placeholder); at != std::string::npos)
                    localized.replace(at, placeholder.size(), showAmount ? part : std::string());
                text->SetText(localized);
            }
        }
    }
    if (engine::Transform* icon_ = iconTransform.Get()) icon_->SetLocalScale({iconScale, iconScale, 1.0f});
    bounceDistanceFactor = bounceDistanceFactor_;
}

// Picture-only variant. It deactivates the text object, and the other Setup does not activate it
// again.
void FlyingItemUi::Setup(const engine::SpriteRef& icon) {
    if (engine::Transform* icon_ = iconTransform.Get()) icon_->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::Image* image = iconItem.Get()) image->SetSprite(icon);
    if (engine::Text* text = txtAmount.Get()) text->gameObject()->SetActive(false);
    bounceDistanceFactor = DefaultBounceDistanceFactor;
}

// Only the bounce starts here; the control points and the destination are kept for Run. The icon
// is placed at the origin at once, so it does not wait for the next Update to get there.
void FlyingItemUi::BounceThenFly(engine::Vector2 originControl, engine::Vector2 origin, engine::Vector2 destination,
                                 engine::Vector2 destinationControl, std::function<void()> onCompleteCallback) {
    screenOriginControlPoint = originControl;
    screenOrigin = origin;
    screenDestination = destination;
    screenDestinationControlPoint = destinationControl;
    onCompleteAction = std::move(onCompleteCallback);
    isBouncing = true;
    // Ties the bounce to the screen width so that it looks alike at every resolution: 1920 pixels
    // give a unit of 192.
    distanceFactorByScreenResolution = static_cast<float>(engine::Screen::Width()) / 10.0f;
    const float angle = glm::radians(engine::Random::Range(0.0f, 360.0f));
    bounceDirection = engine::Vector3(std::cos(angle), std::sin(angle), 0.0f);
    bounceStartTime = engine::Time::realtimeSinceStartup();
    transform()->SetPosition(engine::Vector3(origin));
}

void FlyingItemUi::Fly(engine::Vector2 originControl, engine::Vector2 origin, engine::Vector2 destination,
                       engine::Vector2 destinationControl, float /*durationInSecs*/,
                       std::function<void()> onCompleteCallback) {
    screenOriginControlPoint = originControl;
    screenOrigin = origin;
    screenDestination = destination;
    screenDestinationControlPoint = destinationControl;
    onCompleteAction = std::move(onCompleteCallback);
    // Must come before Run, which takes the start of the curve from the transform's position.
    transform()->SetPosition(engine::Vector3(origin));
    Run();
}

void FlyingItemUi::Run() {
    // Starts at the current position and not at screenOrigin, because the bounce has carried the
    // icon sideways; using the origin would make it jump back.
    BuildPath(engine::Vector2(transform()->position()));
    startTime = engine::Time::realtimeSinceStartup();
    isFlying = true;
}

void FlyingItemUi::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    // The bounce takes precedence, and a flight begun at its end makes its first move in the next
    // Update.
    if (isBouncing) {
        UpdateBounce(now);
    } else if (isFlying) {
        UpdateFlight(now);
    }
}

void FlyingItemUi::UpdateBounce(float now) {
    const float elapsed = now - bounceStartTime;
    if (elapsed >= BounceDuractionInSecs) {
        isBouncing = false;
        Run();
        return;
    }
    // a is the elapsed share of the bounce. The height h rises to 1 during the first 0.3 of it,
    // which is 0.45 of 1.5 seconds, then falls back to 0 with the rebounds of the OutBounce ease.
    const float a = std::clamp(elapsed / BounceDuractionInSecs, 0.0f, 1.0f);
    const float h = a <= BounceUpPercentage
                        ? engine::Easing::Evaluate(engine::Ease::OutQuad, a / BounceUpPercentage)
                        : 1.0f - engine::Easing::Evaluate(engine::Ease::OutBounce,
                                                          (a - BounceUpPercentage) / (1.0f - BounceUpPercentage));
    // The sideways drift ends at 0.8 of the bounce, after 1.2 seconds, so the last rebounds happen
    // on the spot. With a factor of 1.2 and a unit of 192 the icon drifts 0.8 * 1.2 * 192, about
    // 184 pixels.
    const float s = std::min(a, MoveStopPercentage);
    const float f = bounceDistanceFactor;
    const float r = distanceFactorByScreenResolution;
    // The hop is highest for a sideways direction: with a unit of 192 it peaks at 1.2 * 1.2 * 192,
    // about 276 pixels, against 0.2 * 1.2 * 192, about 46, for a straight up or down one.
    transform()->SetPosition(
        engine::Vector3(screenOrigin.x + s * bounceDirection.x * f * r,
                        screenOrigin.y + s * bounceDirection.y * f * r +
                            h * (std::abs(bounceDirection.x) + 0.2f) * DefaultBounceHeightFactor * r,
                        0.0f));
}

void FlyingItemUi::UpdateFlight(float now) {
    const float v = (now - startTime) / DefaultFlyDuration;
    // Squaring makes the icon accelerate: after 0.4 of 0.8 seconds v is 0.5 and only a quarter of
    // the path is covered. The clamp puts the last frame exactly on the destination.
    const float r = std::clamp(v * v, 0.0f, 1.0f);
    transform()->SetPosition(engine::Vector3(PointAtArcFraction(r)));
    if (!starTrailEffectPrefab.empty() && !starTrailEffect) {
        UiManager* ui = Game::UI().Get();
        // The trail is not made a child of the icon, so destroying the icon on arrival does not
        // take the trail with it. It follows the icon through SpawnTransform instead.
        engine::Transform* parent = ui != nullptr ? ui->EffectsTransform() : transform()->parent();
        if (engine::GameObject* trail = engine::Object::Instantiate(starTrailEffectPrefab, parent)) {
            starTrailEffect = trail->GetComponent<UiParticleEffect>();
            if (UiParticleEffect* effect = starTrailEffect.Get()) effect->SpawnTransform = transform();
        }
        transform()->SetAsLastSibling();
    }
    if (v <= 1.0f) return;
    isFlying = false;
    // Stops new trail particles only; the effect object itself is not destroyed here.
    if (UiParticleEffect* effect = starTrailEffect.Get()) effect->IsSpawningNewParticles = false;
    // The member is emptied before the call, so the callback cannot run a second time even if it
    // leads back into this icon.
    if (onCompleteAction) std::exchange(onCompleteAction, {})();
    engine::Object::Destroy(gameObject());
}

UiParticleEffect* FlyingItemUi::StarTrail() const { return starTrailEffect.Get(); }

// Stores the running length at 33 evenly spaced values of t, making 32 straight pieces. Equal
// steps of t cover unequal distances on a Bezier curve, so using t directly would make the speed
// uneven.
void FlyingItemUi::BuildPath(engine::Vector2 from) {
    path = {from, screenOriginControlPoint, screenDestinationControlPoint, screenDestination};
    // Positions along the flight are measured by arc length, sampled once per flight.
    arcLengths[0] = 0.0f;
    engine::Vector2 previous = from;
    for (std::size_t i = 1; i < arcLengths.size(); ++i) {
        const engine::Vector2 point = Bezier(path, static_cast<float>(i) / (arcLengths.size() - 1));
        arcLengths[i] = arcLengths[i - 1] + glm::distance(glm::vec2(previous), glm::vec2(point));
        previous = point;
    }
}

engine::Vector2 FlyingItemUi::PointAtArcFraction(float fraction) const {
    const float total = arcLengths.back();
    // A path without length has nothing to measure, so the icon is simply at its destination.
    if (total <= 0.0f) return path[3];
    const float target = fraction * total;
    // Finds the first sample at or beyond the target length, then interpolates t within the piece
    // before it. With lengths 0, 10, 30 and a target of 15, i is 2, local is 5 / 20 = 0.25 and t
    // is 1.25 / 32.
    const auto upper = std::lower_bound(arcLengths.begin(), arcLengths.end(), target);
    if (upper == arcLengths.begin()) return path[0];
    if (upper == arcLengths.end()) return path[3];
    const std::size_t i = static_cast<std::size_t>(upper - arcLengths.begin());
    const float span = arcLengths[i] - arcLengths[i - 1];
    const float local = span > 0.0f ? (target - arcLengths[i - 1]) / span : 0.0f;
    const float t = (static_cast<float>(i - 1) + local) / (arcLengths.size() - 1);
    return Bezier(path, t);
}

}  // namespace tolvan
