/*
 * Checks the rectangle's corners against the screen in every Update and calls the listeners only
 * when the result differs from the stored state. That state starts as hidden, and AddListener
 * reports it at once, so a new listener needs no separate query.
 */
#include "ui/widgets/VisibilityListener.h"

#include <algorithm>
#include <array>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace tolvan {

void VisibilityListener::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<VisibilityListener>("Tolvan.VisibilityListener").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

void VisibilityListener::AddListener(Delegate<bool> action) {
    listeners.push_back(action);
    action(isVisible);
}

void VisibilityListener::RemoveListener(const Delegate<bool>& action) {
    // Takes out the first match only, so a listener added twice has to be removed twice.
    const auto at = std::find(listeners.begin(), listeners.end(), action);
    if (at == listeners.end()) {
        engine::Debug::LogError("Failed to remove listener, it was not added or already removed");
        return;
    }
    listeners.erase(at);
}

void VisibilityListener::Update() {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    if (rect == nullptr) return;
    const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Edges count as inside: on a screen 1920 wide, a corner at x = 1920 is visible if its height
    // fits too.
    const bool visible = std::any_of(corners.begin(), corners.end(), [&](const engine::Vector3& corner) {
        return corner.x >= 0.0f && corner.x <= width && corner.y >= 0.0f && corner.y <= height;
    });
    if (visible == isVisible) return;
    // Stored before the calls, so a listener that asks for the state, or adds another listener,
    // gets the new value.
    isVisible = visible;
    // Listeners may add or remove entries while being called, which would invalidate iteration
    // over the member; one removed during the round is still called from the copy.
    const std::vector<Delegate<bool>> snapshot = listeners;
    const engine::Handle<VisibilityListener> self(this);
    for (const Delegate<bool>& listener : snapshot) {
        listener(visible);
        // A listener may destroy this component; the handle is then empty and the round stops.
        if (!self) return;
    }
}

}  // namespace tolvan
