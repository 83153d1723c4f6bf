#pragma once

#include "engine/ui/Sprite.h"
#include "world/ObjDesc.h"

namespace tolvan {

// An emote the farmer can play.
class EmoteDesc : public ObjDesc {
public:
    engine::SpriteRef EmoteSprite;
};

}  // namespace tolvan
