#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/ui/Sprite.h"
#include "world/ObjDesc.h"

namespace tolvan {

// A record of an object that can stand in the world.
class SpawnableObjectDesc : public ObjDesc {
public:
    // The object's template, loaded by whoever shows it.
    engine::AssetRef Model;
    // Shown instead of a picture made from the model.
    engine::SpriteRef OverrideIcon;
};

}  // namespace tolvan
