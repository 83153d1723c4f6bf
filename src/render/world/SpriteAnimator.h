#pragma once

// Flips its sprite renderer through a list of sprites, each shown framesPerSec seconds (the
// name says frames per second, the value is seconds per sprite); a long frame skips sprites.
// Without `loop` it stops on the last one. An empty list, or no positive time per sprite,
// shows nothing new.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SpriteAnimator : public engine::Component {
public:
    bool loop = true;
    float framesPerSec = 0.1f;
    std::vector<engine::SpriteRef> Sprites;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    int frame = 0;
    float deltaTime = 0.0f;

    static void RegisterType();

    void Start() override { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }
    void Update() override;
};

}  // namespace tolvan
