#pragma once

// A round marker at the screen's edge that points at something the player cannot see or is
// far from (another farmer, a travel post, a map exit). It places itself every frame after
// the regular updates; a tap acts on what it points at.

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "world/views/ObjView.h"

namespace tolvan {

class DirectionBubbleUi : public BaseUi {
public:
    // Closer than this to the own farmer a marker that is not off-screen only hides.
    static constexpr float DisappearDistance = 2.5f;
    static constexpr float RemoveSeconds = 1.0f;
    // The clipping rectangle in viewport units around the screen centre.
    static inline const engine::Vector2 screenMin{-0.4f, -0.4f};
    static inline const engine::Vector2 screenMax{0.42f, 0.44f};

    engine::Handle<engine::Transform> bubbleGroup;
    engine::Handle<engine::RectTransform> contentRect;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::EventTrigger> clickTrigger;
    engine::Handle<engine::GameObject> indexGroup;
    engine::Handle<engine::Image> indexIcon;

    engine::Handle<engine::Transform> Target;
    engine::Handle<ObjView> TargetView;
    bool BubbleVisible = true;

    // Registers "Tolvan.DirectionBubbleUi" (once).
    static void RegisterType();

    void Awake() override;
    void LateUpdate() override;

    void SetIcon(const engine::SpriteRef& sprite);
    void SetDisappearMode(bool offscreenMode) { appearOffscreenMode = offscreenMode; }
    void Remove();
    void UpdateBubble();
    void ApplyBubbleState(BubbleState state);
    void OnClick();

    bool ShouldShowBubble() const { return shouldShowBubble; }
    bool IsRemoved() const { return removed; }
    const engine::SpriteRef& MainIcon() const { return mainIcon; }
    // The border point for a viewport offset from the screen centre.
    static engine::Vector2 ClipPosition(engine::Vector2 p);
    // The pointer's turn towards a clipped point, in degrees.
    static float PointerAngle(const engine::Vector2& p);

private:
    engine::Handle<engine::RectTransform> parentRect;
    bool shouldShowBubble = true;
    bool bubbleInitialized = false;
    bool appearOffscreenMode = false;
    bool removed = false;
    std::optional<BubbleState> oldBubbleState;
    engine::SpriteRef mainIcon;
};

}  // namespace tolvan
