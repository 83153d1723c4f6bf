#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "social/records/SpawnRotation.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// An emote the farmer can play.
class EmoteDesc : public ObjDesc {
public:
    // Design data only: the client offers every unlocked emote.
    bool playerUsable = false;
    std::string locaDescription;
    // The communication panel lists emotes by ascending priority.
    int32_t priority = 0;
    engine::SpriteRef EmoteSprite;
    // How long the emote plays, in milliseconds.
    int32_t duration = 0;
    // The animated emote shown inside a bubble in place of the sprite, when there is one.
    engine::Template EmotePrefab;
    // The clips the actor plays, by whether a farmer holds a tool; either may be missing.
    engine::AnimationClipRef FarmerAnimNoTool;
    engine::AnimationClipRef FarmerAnimWithTool;
    // An object created at the actor for the emote, placed by spawnRotation; none when empty.
    engine::Template ObjectToSpawn;
    ::tolvan::SpawnRotation spawnRotation = ::tolvan::SpawnRotation::ZeroZeroZero;

    std::string LocaDescription() const override { return locaDescription; }
};

}  // namespace tolvan
