/*
 * Keeps a bubble's place, pointer turn and on-screen state in step with the object it belongs to.
 * Init stores the bubble, measures the object and resolves the parent rectangle; after that, each
 * ExternalUpdate refreshes the visibility flags and picks centre or edge placement from the
 * display mode. Centre placement writes a local position inside the parent rectangle, edge
 * placement a screen position on the border. Both then ease the rotator and straighten the
 * content. Bubble, parent and camera are looked up anew on use, and a step whose targets are gone
 * is skipped.
 */
#include "ui/bubbles/BubbleBehaviourBase.h"

#include <functional>

#include "avatars/SkinSwapper.h"

#include <cmath>
#include <numbers>

#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

// Releases `alive`, which expires the token held by a waiting mesh callback, so that a late mesh
// no longer reaches this object.
BubbleBehaviourBase::~BubbleBehaviourBase() = default;

void BubbleBehaviourBase::Init(BubbleUi* bubble) {
    bubbleUi = engine::Handle<BubbleUi>(bubble);
    if (ObjView* view = OwnerObjView()) {
        UpdateObjectHeight();
        WaitForDelayedMesh(*view);
    }
    // Runs even when the bubble has no object, since the parent rectangle depends on the bubble
    // alone.
    ExternalOnEnable();
}

void BubbleBehaviourBase::WaitForDelayedMesh(ObjView& view) {
    for (engine::Component* component : view.gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        auto* delayed = dynamic_cast<IDelayedMeshUpdate*>(component);
        if (delayed == nullptr) continue;
        delayedMeshUpdate = engine::Handle<engine::Component>(component);
        std::function<void()>& slot = delayed->OnDelayedMeshUpdate();
        // Whoever listened before keeps being told, and gets the slot back after this once.
        slot = [previous = slot, &slot, token = std::weak_ptr<bool>(alive), this] {
            // The slot is handed back first, which ends this callback's own captures.
            const std::function<void()> before = previous;
            // Token and `this` are copied to locals because assigning the slot destroys the
            // closure they were captured in. The token is tested only after the earlier listener
            // ran, as that listener may have ended this behaviour.
            const std::weak_ptr<bool> still = token;
            BubbleBehaviourBase* self = this;
            slot = before;
            if (before) before();
            if (!still.expired()) self->UpdateObjectHeight();
        };
        // Only the first component that builds its mesh late is waited for.
        return;
    }
}

// Without an object the last measured height stays; before any measurement that is -1.
void BubbleBehaviourBase::UpdateObjectHeight() {
    if (ObjView* view = OwnerObjView())
        objectHeight = GameObjectUtils::CalculateObjectHeight(view->gameObject(), false);
}

// Must run again if the bubble moves to another parent. A parent that is no RectTransform leaves
// the handle empty, and then PlaceAt and KeepContentUpright do nothing.
void BubbleBehaviourBase::ExternalOnEnable() {
    BubbleUi* bubble = bubbleUi.Get();
    if (bubble == nullptr) return;
    engine::Transform* parent = bubble->transform()->parent();
    parentRect = engine::Handle<engine::RectTransform>(parent != nullptr ? dynamic_cast<engine::RectTransform*>(parent)
                                                                         : nullptr);
}

BubbleUi* BubbleBehaviourBase::Bubble() const { return bubbleUi.Get(); }

ObjView* BubbleBehaviourBase::OwnerObjView() const {
    const BubbleUi* bubble = bubbleUi.Get();
    return bubble != nullptr ? bubble->OwnerObjView() : nullptr;
}

namespace {

// Finding the main camera walks the scene; every bubble asks each frame, so the answer is
// kept for the frame.
engine::Camera* MainCameraOfThisFrame() {
    static int frame = -1;
    static engine::Handle<engine::Camera> camera;
    // A camera destroyed during the frame is searched for again at once. When none was found the
    // handle stays empty, so the next call searches again too.
    if (frame != engine::Time::frameCount() || !camera) {
        frame = engine::Time::frameCount();
        camera = engine::Handle<engine::Camera>(engine::Camera::main());
    }
    return camera.Get();
}

}  // namespace

engine::Camera* BubbleBehaviourBase::WorldCamera() {
    if (const ::tolvan::LevelController* level = Game::LevelController().Get()) {
        if (engine::Camera* main = level->CamMain.Get()) return main;
    }
    return MainCameraOfThisFrame();
}

// Tests the top of the object, not its root, with the borders included: a top at viewport (1.0,
// 0.4) is on screen, one at (1.01, 0.4) is not.
bool BubbleBehaviourBase::IsObjectInScreen() const {
    const ObjView* view = OwnerObjView();
    const engine::Camera* camera = MainCameraOfThisFrame();
    if (view == nullptr || camera == nullptr) return false;
    const engine::Vector3 top = view->VisualPosition() + engine::Vector3(0, objectHeight, 0);
    const engine::Vector3 at = camera->WorldToViewportPoint(top);
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

void BubbleBehaviourBase::ExternalUpdate() {
    // The old flag has to be saved before the new test, because edge placement compares the two to
    // notice the frame in which the object enters or leaves the screen.
    wasObjectInScreen = isObjectInScreen;
    isObjectInScreen = IsObjectInScreen();
    switch (displayMode) {
        case BubbleDisplayMode::ScreenCenter: ApplyScreenCenterBubblePosition(); break;
        case BubbleDisplayMode::ScreenEdge: ApplyScreenEdgeBubblePosition(); break;
        case BubbleDisplayMode::ScreenEdgeAndCenter:
            // Edge placement is reached here only while the object is off screen, so in this mode
            // it can call Show but not Hide.
            isObjectInScreen ? ApplyScreenCenterBubblePosition() : ApplyScreenEdgeBubblePosition();
            break;
    }
}

void BubbleBehaviourBase::ApplyScreenCenterBubblePosition() {
    if (const ObjView* view = OwnerObjView()) PlaceAt(view->VisualPosition(), objectHeight);
    TurnRotatorTowards(engine::Vector3(0, 0, 0));
    KeepContentUpright();
}

void BubbleBehaviourBase::ApplyScreenEdgeBubblePosition() {
    BubbleUi* bubble = bubbleUi.Get();
    const ObjView* view = OwnerObjView();
    const engine::Camera* camera = WorldCamera();
    if (bubble == nullptr || view == nullptr || camera == nullptr) return;
    // Acts on a change only. Both flags start as false, so an object that is off screen from the
    // start triggers neither call.
    if (isObjectInScreen && !wasObjectInScreen) bubble->Hide();
    else if (!isObjectInScreen && wasObjectInScreen) bubble->Show();
    const engine::Vector3 top = view->VisualPosition() + engine::Vector3(0, objectHeight, 0);
    const engine::Vector3 viewport = camera->WorldToViewportPoint(top);
    // Clipping needs the screen centre as origin, hence the shift by half. A top at viewport (1.5,
    // 0.5) becomes (1.0, 0), is clipped to (0.5, 0), and is shifted back to (1.0, 0.5) below.
    const engine::Vector2 p = ClipPosition(engine::Vector2(viewport.x - 0.5f, viewport.y - 0.5f));
    TurnRotatorTowards(engine::Vector3(0, 0, EdgeAngle(p)));
    // The canvas's world space is the screen's.
    bubble->transform()->SetPosition(camera->ViewportToScreenPoint(engine::Vector3(p.x + 0.5f, p.y + 0.5f, 0)));
    KeepContentUpright();
}

void BubbleBehaviourBase::PlaceAtRoot(float height) {
    if (const ObjView* view = OwnerObjView()) PlaceAt(view->transform()->position(), height);
}

void BubbleBehaviourBase::PlaceAt(const engine::Vector3& worldPosition, float height) {
    BubbleUi* bubble = bubbleUi.Get();
    const engine::Camera* camera = WorldCamera();
    const engine::RectTransform* parent = parentRect.Get();
    if (bubble == nullptr || camera == nullptr || parent == nullptr) return;
    const engine::Vector2 local =
        UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(*camera, *parent, worldPosition, height);
    bubble->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
}

engine::Vector2 BubbleBehaviourBase::ClipPosition(engine::Vector2 p) {
    return ClipToRectangle(p, ScreenMin, ScreenMax);
}

// Scales y first, then x, along the ray through the centre. With limits of 0.5, (2, 1) becomes (1,
// 0.5) and then (0.5, 0.25). The second step only shrinks y, so it stays in range. The rectangle
// must contain the centre, which keeps both divisors from being zero.
engine::Vector2 BubbleBehaviourBase::ClipToRectangle(engine::Vector2 p, const engine::Vector2& min,
                                                     const engine::Vector2& max) {
    if (p.y > max.y || p.y < min.y) {
        const float b = p.y > max.y ? max.y : min.y;
        p.x = p.x * b / p.y;
        p.y = b;
    }
    if (p.x > max.x || p.x < min.x) {
        const float b = p.x > max.x ? max.x : min.x;
        return engine::Vector2(b, p.y * b / p.x);
    }
    return p;
}

// Swapping the atan2 arguments measures from the vertical axis. A point straight down gives 0,
// right 90, up 180 and left 270: for (0.5, 0), atan2 gives 90, which turns into -270 and then 90.
float BubbleBehaviourBase::EdgeAngle(const engine::Vector2& p) {
    float angle = std::atan2(p.x, p.y) * 180.0f / std::numbers::pi_v<float> * -1.0f - 180.0f;
    if (angle < 0) angle += 360.0f;
    else if (angle > 360.0f) angle -= 360.0f;
    return angle;
}

// Covers a share of the remaining way per call: with a frame of 0.025 s the share is 0.2, so from
// 0 towards 90 it goes to 18, then to 32.4. The angles advance even while the bubble has no
// rotator.
void BubbleBehaviourBase::TurnRotatorTowards(const engine::Vector3& angles) {
    const float t = RotationSpeed * engine::Time::deltaTime();
    rotatorAngles = engine::Vector3(engine::Mathf::Lerp(rotatorAngles.x, angles.x, t),
                                    engine::Mathf::Lerp(rotatorAngles.y, angles.y, t),
                                    engine::Mathf::Lerp(rotatorAngles.z, angles.z, t));
    if (BubbleUi* bubble = bubbleUi.Get())
        if (engine::Transform* rotator = bubble->RotatorGroup.Get()) rotator->SetLocalEulerAngles(rotatorAngles);
}

// Copies the parent's rotation, which cancels any tilt the content got from transforms in between.
// It therefore has to follow the rotator's turn.
void BubbleBehaviourBase::KeepContentUpright() {
    BubbleUi* bubble = bubbleUi.Get();
    const engine::RectTransform* parent = parentRect.Get();
    if (bubble == nullptr || parent == nullptr) return;
    if (engine::RectTransform* content = bubble->ContentRect.Get()) content->SetRotation(parent->rotation());
}

}  // namespace tolvan
