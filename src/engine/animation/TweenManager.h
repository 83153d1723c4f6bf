#pragma once

// Tweens: values eased from a start to an end over a duration, advanced in the frame's
// routine step (game time, or real time when set). Each is bound to an owner object and is
// dropped without its completion when the owner is destroyed. Start values of the target
// tweens are read when the tween starts (after its delay). On the last step the end value is
// applied exactly, then onUpdate, then onComplete (after the tween is gone, so the completion
// can start the next one). Tweens started during a step first advance at the next one.
//
//   int id = TweenManager::Alpha(group, 0.0f, 0.3f).SetEase(Ease::OutQuad).SetOnComplete(done).id();
//   TweenManager::Cancel(id);   // no completion

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/math/Math.h"

namespace tolvan::engine {

class CanvasGroup;
class Graphic;
class ScrollRect;
class Transform;

class TweenManager {
public:
    // A plain float: onUpdate gets the value.
    static Tween& Value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate = {});
    // Anything: apply gets the eased progress 0..1.
    static Tween& Custom(Object* owner, float duration, std::function<void(float)> apply);

    static Tween& Alpha(CanvasGroup* group, float to, float duration);
    // The colour alpha of an image or a text.
    static Tween& GraphicAlpha(Graphic* graphic, float to, float duration);
    static Tween& MoveLocal(Transform* transform, const Vector3& to, float duration);
    static Tween& MoveLocalX(Transform* transform, float to, float duration);
    static Tween& Move(Transform* transform, const Vector3& to, float duration);
    // Shortest way (slerp).
    static Tween& RotateLocal(Transform* transform, const Quaternion& to, float duration);
    // Euler angles eased one by one, so a turn of more than 180° goes the long way.
    static Tween& RotateLocalEuler(Transform* transform, const Vector3& toEuler, float duration);
    static Tween& ScrollTo(ScrollRect* scroll, const Vector2& normalizedPosition, float duration);
    // Along a cubic Bézier (p0 start, p1 p2 controls, p3 end) at even speed along the curve.
    static Tween& MoveAlongBezier(Transform* transform, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                  const Vector3& p3, float duration);

    // False when no such tween runs. No completion is called.
    static bool Cancel(int id);
    // Cancels every tween of the owner; returns how many.
    static int CancelAll(const Object* owner);
    static bool IsTweening(int id);
    static bool IsTweening(const Object* owner);
    static int Count();

    // Jumps every running tween to its end (completions run).
    static void CompleteAll();
    // The frame's tween step.
    static void Tick(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without callbacks.
    static void Reset();

    // Point on a cubic Bézier at parameter t.
    static Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);

private:
    static Tween& Add(Object* owner, float duration);
    static void Finish(int id);
};

}  // namespace tolvan::engine
