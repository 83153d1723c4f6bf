#include "social/ui/PlayerCommunicationUi.h"

#include "avatars/FarmerView.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlayerCommunicationUiEmotesPanel::RegisterType() {
    engine::TypeRegistry::Register<PlayerCommunicationUiEmotesPanel>("Tolvan.PlayerCommunicationUiEmotesPanel")
        .Base<BaseUi>()
        .Field("emotesParent", &PlayerCommunicationUiEmotesPanel::emotesParent);
}

void PlayerCommunicationUiPlayersPanel::RegisterType() {
    engine::TypeRegistry::Register<PlayerCommunicationUiPlayersPanel>("Tolvan.PlayerCommunicationUiPlayersPanel")
        .Base<BaseUi>()
        .Field("playerDisplayPanel", &PlayerCommunicationUiPlayersPanel::playerDisplayPanel)
        .Field("noPlayersLabel", &PlayerCommunicationUiPlayersPanel::noPlayersLabel)
        .Field("otherPlayerPortrait", &PlayerCommunicationUiPlayersPanel::otherPlayerPortrait)
        .Field("addFriendButton", &PlayerCommunicationUiPlayersPanel::addFriendButton)
        .Field("cantAddPlayerLabel", &PlayerCommunicationUiPlayersPanel::cantAddPlayerLabel)
        .Field("otherPlayerNameText", &PlayerCommunicationUiPlayersPanel::otherPlayerNameText);
}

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

void PlayerCommunicationUiPlayersPanel::SetPlayerDisplay(const FarmerView* farmer) {
    if (engine::GameObject* display = playerDisplayPanel.Get()) display->SetActive(farmer != nullptr);
    if (TolvanText* none = noPlayersLabel.Get()) none->gameObject()->SetActive(farmer == nullptr);
    if (TolvanText* name = otherPlayerNameText.Get()) name->SetText(farmer != nullptr ? farmer->PlayerName : "");
}

void PlayerCommunicationUi::SetupAndOpen(const FarmerView* farmerView) {
    if (PlayerCommunicationUiPlayersPanel* players = playersPanel.Get()) players->SetPlayerDisplay(farmerView);
    Open();
}

}  // namespace tolvan
