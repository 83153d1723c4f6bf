#include "ui/kernel/TolvanButton.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

TolvanButton::TolvanButton(const TolvanButton& other) : engine::Button(other) {
    onClick.RemoveAllListeners();
    CopySettings(other);
}

TolvanButton& TolvanButton::operator=(const TolvanButton& other) {
    if (this == &other) return *this;
    // The toolkit copies its click event with the rest; the original's subscription must not
    // come along, or a tap on the copy would run the original's listeners.
    engine::Button::operator=(other);
    onClick.RemoveAllListeners();
    subscribed = false;
    listeners.clear();
    CopySettings(other);
    return *this;
}

void TolvanButton::CopySettings(const TolvanButton& other) {
    timeAllowedBetweenClicks = other.timeAllowedBetweenClicks;
    IgnoreTutorialLock = other.IgnoreTutorialLock;
    lastClickTimeStamp = other.lastClickTimeStamp;
    TextComponent = other.TextComponent;
}

void TolvanButton::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<TolvanButton>("Tolvan.TolvanButton")
            .Base<engine::Button>()
            .Field("timeAllowedBetweenClicks", &TolvanButton::timeAllowedBetweenClicks)
            .Field("IgnoreTutorialLock", &TolvanButton::IgnoreTutorialLock)
            .Field("TextComponent", &TolvanButton::TextComponent);
        return true;
    }();
    (void)registered;
}

void TolvanButton::Awake() {
    if (subscribed) return;
    subscribed = true;
    onClick.AddListener([self = engine::Handle<TolvanButton>(this)] {
        if (TolvanButton* button = self.Get()) button->HandleClick();
    });
}

void TolvanButton::AddListener(Delegate<> action) {
    if (action) listeners.push_back(std::move(action));
}

void TolvanButton::RemoveListener(const Delegate<>& action) {
    const auto at = std::find(listeners.begin(), listeners.end(), action);
    if (at == listeners.end()) {
        engine::Debug::LogError("Failed to remove listener, it was not added or already removed");
        return;
    }
    listeners.erase(at);
}

void TolvanButton::RemoveAllListeners() { listeners = {}; }

bool TolvanButton::IsTapValid() {
    if (!IgnoreTutorialLock && !Game::LockManager().IsInteractionAllowed(gameObject())) return false;
    const std::int64_t now = ServerTime::GetCurrentServerTime();
    // A server clock corrected backwards would otherwise refuse every tap until it caught up.
    if (now >= lastClickTimeStamp && now - lastClickTimeStamp <= timeAllowedBetweenClicks) return false;
    lastClickTimeStamp = now;
    return true;
}

void TolvanButton::HandleClick() {
    if (!IsTapValid()) return;
    // A listener may add listeners (they wait for the next tap) or destroy the button.
    const std::vector<Delegate<>> snapshot = listeners;
    const engine::Handle<TolvanButton> self(this);
    for (const Delegate<>& listener : snapshot) {
        listener();
        if (!self) return;
    }
}

}  // namespace tolvan
