#pragma once

// The head-up display's friend-list button: a tap opens the friend list. The window belongs
// to the social feature, which connects WindowOpener when it registers.

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class FriendlistButtonUi : public BaseUi {
public:
    static inline std::function<void()> WindowOpener;

    engine::Handle<TolvanButton> friendlistButton;

    // Registers "Tolvan.FriendlistButtonUi" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnFriendlistButton();
};

}  // namespace tolvan
