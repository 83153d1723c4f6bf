#pragma once

#include "engine/ui/Sprite.h"
#include "world/desc/IDraggable.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// A record that shows with an icon.
class IconDesc : public ObjDesc, public IDraggable {
public:
    engine::SpriteRef Icon;
    engine::SpriteRef BigIcon;

    int32_t GetDescId() const override { return id; }
};

}  // namespace tolvan
