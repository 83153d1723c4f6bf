#pragma once

// A layer of pictures (clouds, birds) over a horizontally scrolling travel screen: copies of
// the pool's templates are scattered at seeded, hence reproducible, gaps, follow the scroll
// by their own factor and drift by themselves, wrapping around beyond either end.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tolvan {

class TravelScreenParallaxScript : public engine::Component {
public:
    // One placed copy; it shows at its own position plus the scroll it has taken.
    class ParallaxObject {
    public:
        ParallaxObject(engine::RectTransform* rect, engine::Vector2 nativePos, float parallaxWidth);

        void AddScrollDelta(engine::Vector2 delta);
        void Drift(engine::Vector2 movement);
        void UpdatePosition();

        engine::Handle<engine::RectTransform> rect;
        engine::Vector2 nativePos;
        engine::Vector2 scrollDeltaAbs;
        float parallaxWidth = 0.0f;
        float padding = 1000.0f;
    };

    // Registers "Tolvan.TravelScreenParallaxScript" with its settings (once).
    static void RegisterType();

    float SpeedFactor = 1.0f;
    std::vector<engine::Handle<engine::Image>> ImagePool;
    float MinDistance = 130.0f;
    float MaxDistance = 2000.0f;
    float Offset = 0.0f;
    std::int32_t RandomSeed = 5;
    engine::Vector2 SelfMovingSpeed;

    // Scatters the layer anew over the given scroll width (the previous copies go).
    void Init(float totalScrollWidth);
    // The screen scrolled by `delta`; every copy follows by the speed factor.
    void SetDelta(float delta);
    void Update() override;

    const std::vector<ParallaxObject>& Objects() const { return parallaxObjects; }
    float ParallaxWidth() const { return parallaxWidth; }
    // "<template> at <x>" per copy, joined by ", ": what the layer shows, for the presenter.
    std::string Describe() const;

private:
    void DestroyObjects();

    float scrollWidth = 0.0f;
    float parallaxWidth = 0.0f;
    std::vector<ParallaxObject> parallaxObjects;
    std::vector<std::string> templateNames;
};

}  // namespace tolvan
