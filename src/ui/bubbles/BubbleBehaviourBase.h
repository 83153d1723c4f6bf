#pragma once

// Decides every frame where a world bubble stands: over its object's top while that is on
// screen, or clipped to the screen's border and turned towards the object while it is not.

#include <memory>
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/bubbles/BubbleTypes.h"

namespace tolvan::engine {
class Camera;
class RectTransform;
}  // namespace tolvan::engine

namespace tolvan {

class BubbleUi;
class ObjView;

class BubbleBehaviourBase {
public:
    // The clipping rectangle in viewport units around the screen centre.
    static inline const engine::Vector2 ScreenMin{-0.5f, -0.5f};
    static inline const engine::Vector2 ScreenMax{0.5f, 0.5f};
    // How fast the pointer turns: the share of the way covered per second.
    static constexpr float RotationSpeed = 8.0f;

    virtual ~BubbleBehaviourBase();

    virtual void Init(BubbleUi* bubble);
    virtual void ExternalOnEnable();
    virtual void ExternalUpdate();

    void UpdateObjectHeight();
    bool IsObjectInScreen() const;
    void ApplyScreenCenterBubblePosition();
    void ApplyScreenEdgeBubblePosition();
    void SetDisplayMode(BubbleDisplayMode mode) { displayMode = mode; }
    BubbleDisplayMode DisplayMode() const { return displayMode; }
    ObjView* OwnerObjView() const;
    BubbleUi* Bubble() const;
    float ObjectHeight() const { return objectHeight; }
    const engine::Vector3& RotatorAngles() const { return rotatorAngles; }

    // A point outside ScreenMin..ScreenMax moved onto the border along the ray from the
    // centre; points inside stay.
    static engine::Vector2 ClipPosition(engine::Vector2 p);
    // The same for any rectangle around the centre.
    static engine::Vector2 ClipToRectangle(engine::Vector2 p, const engine::Vector2& min, const engine::Vector2& max);
    // The pointer's turn for a clipped point, in 0..360 degrees.
    static float EdgeAngle(const engine::Vector2& p);
    // The level's world camera, or the main camera without a level.
    static engine::Camera* WorldCamera();

protected:
    // The bubble's local position: over the root of the target's object, raised by `height`.
    void PlaceAtRoot(float height);
    void PlaceAt(const engine::Vector3& worldPosition, float height);

    engine::Handle<BubbleUi> bubbleUi;
    // Lets a late mesh's callback see whether this behaviour still exists.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    engine::Handle<engine::RectTransform> parentRect;
    float objectHeight = -1.0f;
    // The component of the target that builds its mesh late, while the height waits for it.
    engine::Handle<engine::Component> delayedMeshUpdate;
    BubbleDisplayMode displayMode = BubbleDisplayMode::ScreenCenter;
    bool isObjectInScreen = false;
    bool wasObjectInScreen = false;

private:
    // Measures the target once more when its late mesh is there (once), then lets go.
    void WaitForDelayedMesh(ObjView& view);
    void KeepContentUpright();
    void TurnRotatorTowards(const engine::Vector3& angles);

    engine::Vector3 rotatorAngles{0, 0, 0};
};

}  // namespace tolvan
