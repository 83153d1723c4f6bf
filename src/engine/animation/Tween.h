#pragma once

// One running tween (TweenManager.h). The reference the manager hands out is for set-up in
// the same statement; keep the id to cancel it later.

#include <functional>

#include "engine/animation/Easing.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace tolvan::engine {

class Tween {
public:
    int id() const { return id_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // Seconds before it starts (its start value is read then).
    Tween& SetDelay(float seconds) {
        delay_ = seconds > 0.0f ? seconds : 0.0f;
        return *this;
    }
    // Each step with the current value (float tweens: the value; others: the eased 0..1).
    Tween& SetOnUpdate(std::function<void(float)> onUpdate) {
        onUpdate_ = std::move(onUpdate);
        return *this;
    }
    // Once the end value is reached; never for a cancelled tween.
    Tween& SetOnComplete(std::function<void()> onComplete) {
        onComplete_ = std::move(onComplete);
        return *this;
    }
    // Real time instead of game time.
    Tween& SetIgnoreTimeScale(bool ignore) {
        ignoreTimeScale_ = ignore;
        return *this;
    }

private:
    friend class TweenManager;

    int id_ = 0;
    Handle<Object> owner_;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    bool started_ = false;
    Ease ease_ = Ease::Linear;
    bool ignoreTimeScale_ = false;
    float from_ = 0.0f;
    float to_ = 1.0f;
    // Reads the start value when the tween starts (after its delay).
    std::function<void(Tween&)> begin_;
    // Applies the eased progress 0..1.
    std::function<void(Tween&, float)> apply_;
    std::function<void(float)> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace tolvan::engine
