#pragma once

#include <cstdint>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// An emote the farmer can play.
class EmoteDesc : public ObjDesc {
public:
    engine::SpriteRef EmoteSprite;
    // How long the emote plays, in milliseconds.
    int32_t duration = 0;
    // The animated emote shown inside a bubble in place of the sprite, when there is one.
    engine::Template EmotePrefab;
};

}  // namespace tolvan
