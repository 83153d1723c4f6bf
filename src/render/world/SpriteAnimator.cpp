/*
 * Update gathers frame time in deltaTime, spends it in whole sprite steps and writes the current
 * sprite to the renderer that Start looked up. The first sprite is written on the first Update,
 * before any step is due.
 */
#include "render/world/SpriteAnimator.h"

#include <algorithm>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void SpriteAnimator::RegisterType() {
    engine::TypeRegistry::Register<SpriteAnimator>("Tolvan.SpriteAnimator")
        .Base<engine::Component>()
        .Field("loop", &SpriteAnimator::loop)
        .Field("framesPerSec", &SpriteAnimator::framesPerSec)
        .FieldWith("Sprites", [](SpriteAnimator& animator, const nlohmann::json& value, engine::ReadContext& context) {
            // Cleared before the type check, so a value that is not an array leaves the list
            // empty.
            animator.Sprites.clear();
            if (!value.is_array()) return;
            for (const nlohmann::json& sprite : value) animator.Sprites.push_back(engine::ReadSpriteReference(sprite, context));
        });
}

void SpriteAnimator::Update() {
    // Nothing to show, or a time per sprite that would never let the loop below end.
    if (Sprites.empty() || !(framesPerSec > 0.0f)) return;
    const int count = static_cast<int>(Sprites.size());
    deltaTime += engine::Time::deltaTime();
    // With 0.1 s per sprite and 0.25 s gathered, this advances two sprites and carries 0.05 s
    // over.
    while (deltaTime >= framesPerSec) {
        deltaTime -= framesPerSec;
        frame = loop ? (frame + 1) % count : std::min(frame + 1, count - 1);
    }
    // Keeps the index valid even if the list has shrunk or frame was set from outside.
    frame = std::clamp(frame, 0, count - 1);
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sprite = Sprites[static_cast<std::size_t>(frame)];
}

}  // namespace tolvan
