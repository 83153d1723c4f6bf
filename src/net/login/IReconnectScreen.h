#pragma once

// What the login drives of the notice shown while the connection is lost: its button starts
// a new attempt, and it shows whether an attempt is running. The screens implement it
// (ui/screens/ReconnectScreenUi); the start scene links the login to it.

#include <functional>

namespace tolvan {

class IReconnectScreen {
public:
    virtual ~IReconnectScreen() = default;

    virtual void AddButtonListener(std::function<void()> call) = 0;
    // Shown, the button ready.
    virtual void SetEnabled() = 0;
    // An attempt runs: the button locked, the busy indicator shown.
    virtual void SetLoading() = 0;
    virtual void SetDisabled() = 0;
};

}  // namespace tolvan
