/*
 * Points from the screen towards a target in the world. Each LateUpdate works out from the camera
 * and the target whether to show, where to sit and which way to turn, and triggers the animator
 * only when visibility changes. The target view's bubble state picks the icon, and a click acts on
 * the view or sends the farmer to the target. A lost target or a call to Remove ends it; the
 * removed flag then stops further updates while the object waits to be destroyed.
 */
#include "ui/bubbles/DirectionBubbleUi.h"

#include <cmath>
#include <numbers>

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// OnClick hands these to MoveFarmerTo: 0.8 when the target is a farmer, 1.0 when only a point is
// known, with the same radius for both.
constexpr float FarmerKeepDistance = 0.8f;
constexpr float PointKeepDistance = 1.0f;
constexpr float DestinationRadius = 2.0f;

}  // namespace

void DirectionBubbleUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<DirectionBubbleUi>("Tolvan.DirectionBubbleUi")
            .Base<BaseUi>()
            .Field("bubbleGroup", &DirectionBubbleUi::bubbleGroup)
            .Field("contentRect", &DirectionBubbleUi::contentRect)
            .Field("icon", &DirectionBubbleUi::icon)
            .Field("animator", &DirectionBubbleUi::animator)
            .Field("clickTrigger", &DirectionBubbleUi::clickTrigger)
            .Field("indexGroup", &DirectionBubbleUi::indexGroup)
            .Field("indexIcon", &DirectionBubbleUi::indexIcon);
        return true;
    }();
    (void)registered;
}

void DirectionBubbleUi::Awake() {
    if (engine::EventTrigger* trigger = clickTrigger.Get())
        trigger->triggers.push_back(UiUtils::SimplePointerClickEvent([this] { OnClick(); }));
}

void DirectionBubbleUi::SetIcon(const engine::SpriteRef& sprite) {
    if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
    // Remembered so that ApplyBubbleState can bring it back after an emote or help icon.
    mainIcon = sprite;
}

void DirectionBubbleUi::Remove() {
    if (removed) return;
    removed = true;
    if (shouldShowBubble)
        if (engine::Animator* a = animator.Get()) a->SetTrigger(AnimHashes::DisappearTrigger);
    // The object outlives this call by RemoveSeconds, which leaves the disappear animation time to
    // play.
    engine::Object::Destroy(gameObject(), RemoveSeconds);
}

void DirectionBubbleUi::LateUpdate() {
    if (removed) return;
    if (Target.Get() == nullptr) {
        Remove();
        return;
    }
    if (!parentRect) {
        engine::Transform* parent = transform()->parent();
        parentRect = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(parent));
    }
    UpdateBubble();
    // The first pass gets through whatever the two flags say, so the animator receives a starting
    // state.
    if (bubbleInitialized && BubbleVisible == shouldShowBubble) return;
    bubbleInitialized = true;
    BubbleVisible = shouldShowBubble;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(BubbleVisible ? "Appear" : "Disappear");
}

void DirectionBubbleUi::UpdateBubble() {
    // Holds unless a test below clears it, so a bubble without a camera, or outside offscreen mode
    // with a bare point as target, counts as shown.
    shouldShowBubble = true;
    const engine::Transform* target = Target.Get();
    const engine::Camera* camera = BubbleBehaviourBase::WorldCamera();
    if (target == nullptr || camera == nullptr) return;
    const ObjView* view = TargetView.Get();
    ApplyBubbleState(view != nullptr ? view->CurrentBubbleState() : BubbleState::None);
    const engine::Vector3 v = camera->WorldToViewportPoint(target->position());
    if (appearOffscreenMode) {
        // The viewport runs from 0 to 1 on both axes, edges included: (0.4, 0.7) hides the bubble,
        // (1.2, 0.5) keeps it shown.
        if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) shouldShowBubble = false;
    } else if (const FarmerView* me = Game::Me().Get(); me != nullptr && view != nullptr) {
        shouldShowBubble = engine::Vector3::Distance(me->Position(), target->position()) >= DisappearDistance;
    }
    // Clipping works around the screen centre, so the 0.5 taken off here goes back on before the
    // conversion to screen points: (1.2, 0.5) enters the clipping as (0.7, 0).
    const engine::Vector2 p = ClipPosition(engine::Vector2(v.x - 0.5f, v.y - 0.5f));
    if (engine::Transform* group = bubbleGroup.Get())
        group->SetLocalEulerAngles(engine::Vector3(0, 0, PointerAngle(p)));
    transform()->SetPosition(camera->ViewportToScreenPoint(engine::Vector3(p.x + 0.5f, p.y + 0.5f, 0)));
    // Done after the group has turned, so the content ends up with the parent's rotation and not
    // the pointer's.
    if (engine::RectTransform* content = contentRect.Get(); content != nullptr && parentRect)
        content->SetRotation(parentRect->rotation());
}

engine::Vector2 DirectionBubbleUi::ClipPosition(engine::Vector2 p) {
    return BubbleBehaviourBase::ClipToRectangle(p, screenMin, screenMax);
}

// Gives degrees for a pointer that faces down when unrotated. A target straight below, (0, -0.5),
// gives -360, a full turn; one to the right, (0.5, 0), gives 90 from atan2 and so -270, the same
// as 90.
float DirectionBubbleUi::PointerAngle(const engine::Vector2& p) {
    return std::atan2(p.x, p.y) * 180.0f / std::numbers::pi_v<float> * -1.0f - 180.0f;
}

void DirectionBubbleUi::ApplyBubbleState(BubbleState state) {
    if (oldBubbleState == state) return;
    // Recorded before the icon changes, so a missing emote sprite is logged once per change of
    // state and not on every frame.
    oldBubbleState = state;
    engine::Image* image = icon.Get();
    engine::Animator* a = animator.Get();
    if (state == BubbleState::Emote) {
        const auto* actor = dynamic_cast<const ActorView*>(TargetView.Get());
        if (actor != nullptr && actor->ActiveEmoteSprite) {
            if (image != nullptr) image->SetSprite(actor->ActiveEmoteSprite);
        } else {
            engine::Debug::LogError(
                "Error showing emote direction bubble: emote must have a sprite defined and come from an ActorView.");
        }
        return;
    }
    if (state == BubbleState::NeedsCoopHelp) {
        VisualDB* visualDb = BaseUi::GetVisualDb();
        const auto misc = visualDb != nullptr ? visualDb->MiscSprites() : nullptr;
        if (image != nullptr && misc != nullptr) image->SetSprite(misc->Coop);
        if (a != nullptr) a->SetTrigger("CoopNeededColoring");
        return;
    }
    if (engine::GameObject* badge = indexGroup.Get()) badge->SetActive(false);
    if (image != nullptr) image->SetSprite(mainIcon);
    if (a != nullptr) a->SetTrigger("DefaultColoring");
}

void DirectionBubbleUi::OnClick() {
    ObjView* view = TargetView.Get();
    auto* farmer = dynamic_cast<FarmerView*>(view);
    LevelController* level = Game::LevelController().Get();
    // A cast from null gives null, so the three cases are a view that is no farmer, a farmer, and
    // a target with no view. The click animation plays for each of them, even without a level.
    if (view != nullptr && farmer == nullptr) {
        view->OnClickWithoutPointerData();
    } else if (farmer != nullptr) {
        if (level != nullptr) {
            level->MoveFarmerTo(farmer->Position(), engine::Handle<ObjView>(farmer), FarmerKeepDistance, true,
                                DestinationRadius, {});
            if (CameraBehaviourManager* camera = level->CameraManager())
                camera->ApproachPosition(farmer->Position(), camera->GetCurrentZoomLevel(), 1.0f, true);
        }
    } else if (const engine::Transform* target = Target.Get(); target != nullptr && level != nullptr) {
        level->MoveFarmerTo(target->position(), {}, PointKeepDistance, true, DestinationRadius, {});
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Click");
}

}  // namespace tolvan
