#pragma once

// A receiver for objects that only need a callback per visibility change.

#include <functional>

#include "creatures/culling/ICullingGroupCallbackReceiver.h"
#include "engine/scene/Component.h"

namespace tolvan {

class CullingGroupCallbackReceiver : public engine::Component, public ICullingGroupCallbackReceiver {
public:
    std::function<void()> OnObjectGetsVisibleCallback;
    std::function<void()> OnObjectGetsInvisibleCallback;

    void OnVisibilityStateChanged(bool isVisible) override {
        const auto& callback = isVisible ? OnObjectGetsVisibleCallback : OnObjectGetsInvisibleCallback;
        if (callback) callback();
    }
};

}  // namespace tolvan
