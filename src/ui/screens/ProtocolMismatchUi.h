#pragma once

// The notice shown when the server speaks another protocol version; its one button leads
// to the app store.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "net/login/IProtocolMismatchScreen.h"

namespace tolvan {

class ProtocolMismatchUi : public engine::Component, public IProtocolMismatchScreen {
public:
    static void RegisterType();

    engine::Handle<engine::Button> button;

    void AddButtonListener(std::function<void()> call) override;
    void SetEnabled() override;
    void SetDisabled();
};

}  // namespace tolvan
