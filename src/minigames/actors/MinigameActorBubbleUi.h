#pragma once

// The bubble over a minigame actor while the farmer is near it: the actor's picture, held
// over the actor on screen; a tap on it is a tap on the actor. The actor shows, hides and
// places it.

#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "world/views/ObjView.h"

namespace tolvan {

class MinigameActorBubbleUi : public BaseUi {
public:
    // Over an object at this share of its height when no offset is given.
    static constexpr float DefaultHeightShare = 0.9f;

    engine::Handle<engine::Image> icon;
    // Optional in the template.
    engine::Handle<engine::EventTrigger> clickTrigger;
    // World units above the actor.
    float heightOffset = 0.0f;
    engine::Handle<ObjView> objView;

    // Registers "Tolvan.MinigameActorBubbleUi" (once).
    static void RegisterType();

    void Init(ObjView* objectView, const engine::SpriteRef& sprite);
    void Init(ObjView* objectView, const engine::SpriteRef& sprite, float offset);
    void SetIcon(const engine::SpriteRef& sprite);
    // Over the actor at the main camera's screen point; left where it is while the scene has
    // no UI camera or the actor is gone.
    void UpdatePosition();

    void Awake() override;

private:
    void OnClick();
};

}  // namespace tolvan
