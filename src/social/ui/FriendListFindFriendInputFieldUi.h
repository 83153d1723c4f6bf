#pragma once

// The friend list window's search by name: the typed name goes to the server, and every tab
// lets go while the result is shown. Closing the window empties the field.

#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class FriendListFindFriendInputFieldUi : public BaseUi {
public:
    engine::Handle<engine::InputField> inputField;
    engine::Handle<TolvanButton> searchButton;
    engine::Handle<engine::ToggleGroup> toggleGroup;

    // Registers "Tolvan.FriendListFindFriendInputFieldUi" (once).
    static void RegisterType();

    void Start() override;
    // Nothing for an empty field.
    void Search();

protected:
    void OnDisableUi() override;
};

}  // namespace tolvan
