#pragma once

// What the login drives of the notice shown when the server speaks another protocol
// version: it is shown, and its button leads on. The screens implement it
// (ui/screens/ProtocolMismatchUi); the start scene links the login to it.

#include <functional>

namespace tolvan {

class IProtocolMismatchScreen {
public:
    virtual ~IProtocolMismatchScreen() = default;

    virtual void AddButtonListener(std::function<void()> call) = 0;
    virtual void SetEnabled() = 0;
};

}  // namespace tolvan
