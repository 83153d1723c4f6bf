#pragma once

// The game's button. Every click of the toolkit's button goes through IsTapValid: the
// interaction lock must allow the button's object (unless it ignores the tutorial lock)
// and strictly more than timeAllowedBetweenClicks milliseconds of server time must have
// passed since the last accepted tap (or the clock went back behind it). Accepted taps run
// the listeners in the order added.
// A button that is not interactable takes no taps at all.
// The toolkit's own click event is not reachable through a TolvanButton ("Use
// AddListener() directly instead!"): a listener added there would skip the lock and the
// spacing.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class TolvanButton : public engine::Button {
public:
    std::int64_t timeAllowedBetweenClicks = 1000;
    bool IgnoreTutorialLock = false;
    std::int64_t lastClickTimeStamp = 0;
    // The button's label.
    engine::Handle<TolvanText> TextComponent;

    TolvanButton() = default;
    // A copy (a button cloned from a template button) gets the settings and the label, but
    // neither the listeners nor the click subscription of the original.
    TolvanButton(const TolvanButton& other);
    TolvanButton& operator=(const TolvanButton& other);

    // Registers "Tolvan.TolvanButton" (once).
    static void RegisterType();

    void Awake() override;

    // The same action added twice runs twice.
    // A lambda is its own delegate: whoever removes it later keeps the delegate added.
    void AddListener(Delegate<> action);
    // Removes one occurrence; logs an error when there is none.
    void RemoveListener(const Delegate<>& action);
    void RemoveAllListeners();
    std::size_t listenerCount() const { return listeners.size(); }

    // The lock and spacing test; an accepted test records the tap.
    bool IsTapValid();

private:
    // Use AddListener() directly instead!
    using engine::Button::onClick;

    void HandleClick();
    void CopySettings(const TolvanButton& other);

    std::vector<Delegate<>> listeners;
    bool subscribed = false;
};

}  // namespace tolvan
