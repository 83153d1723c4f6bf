/*
 * Passes the name typed in the friend list to the friend list controller as a search. Start
 * connects the button to Search, which switches the tabs off and then asks for the name;
 * OnDisableUi clears the field for the next visit.
 */
#include "social/ui/FriendListFindFriendInputFieldUi.h"

#include <string>

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendlistController.h"

namespace tolvan {

void FriendListFindFriendInputFieldUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<FriendListFindFriendInputFieldUi>("Tolvan.FriendListFindFriendInputFieldUi")
            .Base<BaseUi>()
            .Field("inputField", &FriendListFindFriendInputFieldUi::inputField)
            .Field("searchButton", &FriendListFindFriendInputFieldUi::searchButton)
            .Field("toggleGroup", &FriendListFindFriendInputFieldUi::toggleGroup);
        return true;
    }();
    (void)registered;
}

void FriendListFindFriendInputFieldUi::Start() {
    if (TolvanButton* search = searchButton.Get()) {
        // The listener goes through a handle, so a tap after this component is destroyed is
        // ignored.
        search->AddListener([self = engine::Handle<FriendListFindFriendInputFieldUi>(this)] {
            if (FriendListFindFriendInputFieldUi* field = self.Get()) field->Search();
        });
    }
}

void FriendListFindFriendInputFieldUi::Search() {
    const engine::InputField* input = inputField.Get();
    if (input == nullptr || input->text().empty()) return;
    // Copied before the toggles go off: their listeners run in between, and the search must use
    // the name as it stood at the tap.
    const std::string name = input->text();
    // The result is no tab's list: the tabs let go, their listeners told.
    if (engine::ToggleGroup* group = toggleGroup.Get()) group->SetAllTogglesOff(true);
    Game::FriendlistController().FindFriendByName(name);
}

void FriendListFindFriendInputFieldUi::OnDisableUi() {
    if (engine::InputField* input = inputField.Get()) input->SetText("");
}

}  // namespace tolvan
