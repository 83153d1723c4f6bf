/*
 * Asks before the player enters a house and picks the destination from the scene the player is in.
 * OnCreate sets the texts and wires the buttons once, while Open decides each time whether the
 * upgrade button shows and which house it gets. Enter closes the window and then travels to the
 * own house or to that of the farm's owner.
 */
#include "buildings/ui/EnterHomeInteriorConfirmationUi.h"

#include "buildings/UpgradableBuildingView.h"
#include "buildings/ui/UpgradeBuildingButton.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialManager.h"
#include "world/views/FarmView.h"
#include "world/views/SceneView.h"

namespace tolvan {

void EnterHomeInteriorConfirmationUi::RegisterType() {
    static const bool registered = [] {
        // The base and the types of the four fields are registered before the window that refers
        // to them.
        UiBuildingWindow::RegisterType();
        PopupHeader::RegisterType();
        TolvanText::RegisterType();
        TolvanButton::RegisterType();
        UpgradeBuildingButton::RegisterType();
        engine::TypeRegistry::Register<EnterHomeInteriorConfirmationUi>("Tolvan.EnterHomeInteriorConfirmationUi")
            .Base<UiBuildingWindow>()
            .Field("header", &EnterHomeInteriorConfirmationUi::header)
            .Field("messageText", &EnterHomeInteriorConfirmationUi::messageText)
            .Field("enterButton", &EnterHomeInteriorConfirmationUi::enterButton)
            .Field("upgradeButton", &EnterHomeInteriorConfirmationUi::upgradeButton);
        return true;
    }();
    (void)registered;
}

void EnterHomeInteriorConfirmationUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    const engine::Handle<EnterHomeInteriorConfirmationUi> self(this);
    // Shared by the header's close button and the upgrade button; the handle makes it harmless
    // after the window is destroyed.
    const auto close = [self] {
        if (EnterHomeInteriorConfirmationUi* window = self.Get()) window->Close();
    };
    if (PopupHeader* own = header.Get()) {
        if (own->HeaderText) own->HeaderText->SetLocalizedText("home.interior.popup.confirmation.header");
        if (own->CloseButton) own->CloseButton->AddListener(close);
    }
    const SceneView* scene = Game::GameLevel().Get();
    if (TolvanText* text = messageText.Get()) {
        // Chosen once, at creation. Having no scene counts as not being at home and gives the
        // friend's text.
        text->SetLocalizedText(scene != nullptr && scene->IsMyScene() ? "home.interior.popup.confirmation.body"
                                                                     : "home.interior.popup.confirmation.body.friend");
    }
    if (TolvanButton* enter = enterButton.Get()) {
        if (enter->TextComponent) enter->TextComponent->SetLocalizedText("home.interior.popup.confirmation.confirm");
        enter->AddListener(Delegate<>(this, &EnterHomeInteriorConfirmationUi::Enter));
    }
    // Going to the upgrade leaves this window.
    if (UpgradeBuildingButton* upgrade = upgradeButton.Get()) upgrade->AddListener(close);
}

void EnterHomeInteriorConfirmationUi::Open() {
    const engine::Handle<EnterHomeInteriorConfirmationUi> self(this);
    UiBuildingWindow::Open();
    // The base's Open may end with this window destroyed, so the handle is checked before a member
    // is touched.
    if (!self) return;
    const SceneView* scene = Game::GameLevel().Get();
    const bool ownScene = scene != nullptr && scene->IsMyScene();
    UpgradeBuildingButton* upgrade = upgradeButton.Get();
    if (upgrade == nullptr) return;
    upgrade->gameObject()->SetActive(ownScene);
    if (!ownScene) return;
    // The cast gives null when the window belongs to another kind of building, and Setup is called
    // with that null too.
    auto* house = dynamic_cast<UpgradableBuildingView*>(UiBuildingView.Get());
    upgrade->Setup(house);
    // Posted on every opening with an upgradable house on the own scene; this window keeps no
    // record of earlier openings.
    if (house != nullptr && house->IsUpgradable()) Game::EventBus().Post<TolvanEvent::OnFirstTimeHouseUpgradeUiOpened>();
}

void EnterHomeInteriorConfirmationUi::Enter() {
    // Closing comes first, so the window also goes away when there is no scene to travel from.
    Close();
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr) return;
    if (scene->IsMyScene()) {
        Game::TravelTo(SceneView::HouseSceneGroupId);
        return;
    }
    // The owner's id exists only on a farm view. In any other scene that isn't the player's own,
    // the button just closes the window.
    if (const auto* farm = dynamic_cast<const FarmView*>(scene); farm != nullptr && scene->IsAnyFarm())
        Game::TravelToFriendHouse(farm->OwnerId);
}

void EnterHomeInteriorConfirmationUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    if (enterButton)
        Game::TutorialManager().UiRegistry.RegisterIdentifier(EnterButtonUiIdentifier, *enterButton->gameObject());
}

void EnterHomeInteriorConfirmationUi::OnUnsubscribe() {
    // Unregistered before the base unsubscribes, the reverse of the order in OnSubscribe.
    if (enterButton)
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(EnterButtonUiIdentifier, *enterButton->gameObject());
    UiBuildingWindow::OnUnsubscribe();
}

}  // namespace tolvan
