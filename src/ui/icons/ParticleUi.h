#pragma once

// One image particle of a UI effect: it moves, fades out and flips through its frames until
// its lifetime ends. Particles are pooled by their cache and reused.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class ParticleUi : public engine::Component {
public:
    float lifeTime = 1.0f;
    std::vector<engine::SpriteRef> sprites;
    engine::Handle<engine::Image> iconImage;
    engine::Color minColor = engine::Color::white;
    engine::Color maxColor = engine::Color::white;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;

    float age = 0.0f;
    engine::Color color = engine::Color::white;
    engine::Vector3 movementVector{};
    int currentSpriteIndex = 0;

    // Runs once when the particle is destroyed while it is handed out, so that its budget
    // does not count it for ever; the cache sets it on hand-out and clears it on recycle.
    std::function<void()> OnLostWhileHandedOut;

    static void RegisterType();

    void OnDestroy() override;

    virtual void Setup();
    // Whether the particle still lives after this frame's step.
    virtual bool UpdateInternal();

protected:
    void ShowFrame(int index);
    // The quartic ease from the colour's alpha to 0 at `t`, times that alpha.
    float FadedAlpha(float t) const;
    void MoveAndFlip(float t);
};

}  // namespace tolvan
