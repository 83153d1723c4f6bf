#include "ui/hud/FriendlistButtonUi.h"

#include "core/OptionalHook.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FriendlistButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<FriendlistButtonUi>("Tolvan.FriendlistButtonUi")
            .Base<BaseUi>()
            .Field("friendlistButton", &FriendlistButtonUi::friendlistButton);
        return true;
    }();
    (void)registered;
}

void FriendlistButtonUi::Awake() {
    if (TolvanButton* button = friendlistButton.Get())
        button->AddListener(Delegate<>(this, &FriendlistButtonUi::OnFriendlistButton));
}

void FriendlistButtonUi::OnDestroy() {
    if (TolvanButton* button = friendlistButton.Get())
        button->RemoveListener(Delegate<>(this, &FriendlistButtonUi::OnFriendlistButton));
}

void FriendlistButtonUi::OnFriendlistButton() { CallHook(WindowOpener, "FriendlistButtonUi", "the friend list"); }

}  // namespace tolvan
