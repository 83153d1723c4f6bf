/*
 * Opens and closes the communication panel and keeps its two halves in step with it. SetupAndOpen
 * picks the player first and then opens; Open refreshes the emotes, fades the left corner menus
 * out and reports the opening on the event bus. Close fades the menus in again, so each way of
 * closing has to go through it, as the emotes panel does with its callback.
 */
#include "social/ui/PlayerCommunicationUi.h"

#include <string>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/ui/LeftCornerMenus.h"
#include "social/ui/PlayerCommunicationUiEmotesPanel.h"
#include "social/ui/PlayerCommunicationUiPlayersPanel.h"

namespace tolvan {

void PlayerCommunicationUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        PlayerCommunicationUiEmotesPanel::RegisterType();
        PlayerCommunicationUiPlayersPanel::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationUi>("Tolvan.PlayerCommunicationUi")
            .Base<BaseUiElement>()
            .Field("playersPanel", &PlayerCommunicationUi::playersPanel)
            .Field("emotesPanel", &PlayerCommunicationUi::emotesPanel);
        return true;
    }();
    (void)registered;
}

void PlayerCommunicationUi::OnCreate() {
    BaseUiElement::OnCreate();
    showParameterBoolNameHash = AnimHashes::Show;
    if (PlayerCommunicationUiEmotesPanel* emotes = emotesPanel.Get()) {
        // The callback holds a handle, not the bare pointer, so calling it after this element is
        // gone does nothing.
        emotes->closePanel = [self = engine::Handle<PlayerCommunicationUi>(this)] {
            if (PlayerCommunicationUi* panel = self.Get()) panel->Close();
        };
    }
}

void PlayerCommunicationUi::SetupAndOpen(const FarmerView* farmerView) {
    if (PlayerCommunicationUiPlayersPanel* players = playersPanel.Get()) players->SetPlayerDisplay(farmerView);
    // On a panel that is already open only the player changes: the emotes are not refreshed and no
    // second event is posted.
    if (!IsShown) Open();
}

void PlayerCommunicationUi::Open() {
    BaseUiElement::Open();
    BringToFront();
    if (PlayerCommunicationUiEmotesPanel* emotes = emotesPanel.Get()) emotes->UpdateEmoticons();
    // Null asks for no particular player. SetupAndOpen has set its player just before this call,
    // and null leaves that choice in place.
    if (PlayerCommunicationUiPlayersPanel* players = playersPanel.Get()) players->SetPlayerDisplay(nullptr);
    LeftCornerMenus::Fade(false);
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("Communication"));
}

void PlayerCommunicationUi::Close() {
    LeftCornerMenus::Fade(true);
    BaseUiElement::Close();
}

}  // namespace tolvan
