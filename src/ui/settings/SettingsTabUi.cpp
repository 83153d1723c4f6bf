/*
 * Connects a settings tab's toggle to its animator and its content panel. Setup prepares the
 * content and subscribes to the toggle, whose changes reach the animator through SetSelected.
 * ShowContent and HideContent switch the panel and tell it about opening and closing. lastState
 * remembers the selection, so OnEnableUi can write it again.
 */
#include "ui/settings/SettingsTabUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void SettingsTabUi::RegisterType() {
    static const bool registered = [] {
        TolvanTabUi::RegisterType();
        SettingsTabContentUi::RegisterType();
        engine::TypeRegistry::Register<SettingsTabUi>("Tolvan.SettingsTabUi")
            .Base<TolvanTabUi>()
            .Field("animator", &SettingsTabUi::animator)
            .Field("tabContent", &SettingsTabUi::tabContent);
        return true;
    }();
    (void)registered;
}

void SettingsTabUi::Setup() {
    TolvanTabUi::Setup();
    // The content is set up on each call, while the listening flag keeps a repeated Setup from
    // adding a second toggle listener.
    if (SettingsTabContentUi* content = tabContent.Get()) content->Setup();
    if (engine::Toggle* toggle = Toggle.Get(); toggle != nullptr && !listening) {
        listening = true;
        toggle->onValueChanged.AddListener([self = engine::Handle<SettingsTabUi>(this)](bool isOn) {
            if (SettingsTabUi* tab = self.Get()) tab->SetSelected(isOn);
        });
    }
}

void SettingsTabUi::SetSelected(bool selected) {
    if (engine::Animator* own = animator.Get(); own != nullptr && own->HasParameter("Selected"))
        own->SetBool("Selected", selected);
    // Stored even without an animator or a "Selected" parameter.
    lastState = selected;
}

void SettingsTabUi::ShowContent() {
    TolvanTabUi::ShowContent();
    if (SettingsTabContentUi* content = tabContent.Get()) {
        content->gameObject()->SetActive(true);
        content->OnOpenTab();
    }
}

void SettingsTabUi::HideContent() {
    TolvanTabUi::HideContent();
    if (SettingsTabContentUi* content = tabContent.Get()) {
        // Mirrors ShowContent: the content hears of the close while its object is still active.
        content->OnCloseTab();
        content->gameObject()->SetActive(false);
    }
}

void SettingsTabUi::OnEnableUi() {
    if (engine::Animator* own = animator.Get(); own != nullptr && own->HasParameter("Selected"))
        own->SetBool("Selected", lastState);
}

}  // namespace tolvan
