/*
 * Gives the player a way out of the current scene. Awake sets the icon and registers the object
 * with the tutorial, and WireButton attaches the tap only when the scene sync is complete.
 * OnFarmButtonClicked then picks the destination from the scene that stands at the moment of the
 * tap. OnDestroy takes back the registration and the listener.
 */
#include "ui/hud/GoToMyFarmUi.h"

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "world/views/AdventureView.h"
#include "world/views/FarmView.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void GoToMyFarmUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<GoToMyFarmUi>("Tolvan.GoToMyFarmUi")
            .Base<BaseUi>()
            .Field("farmButton", &GoToMyFarmUi::farmButton)
            .Field("icon", &GoToMyFarmUi::icon);
        return true;
    }();
    (void)registered;
}

void GoToMyFarmUi::Awake() {
    const SceneView* scene = Game::GameLevel().Get();
    VisualDB* visuals = GetVisualDb();
    // Only the house scene group swaps the icon. If the visuals or the exit sprite are missing,
    // the image keeps the sprite it came with.
    if (scene != nullptr && scene->SceneGroupId() == SceneView::HouseSceneGroupId && icon && visuals != nullptr) {
        if (const auto sprites = visuals->MiscSprites(); sprites != nullptr && sprites->ExitHouseIcon)
            icon->SetSprite(sprites->ExitHouseIcon);
    }
    Game::TutorialManager().UiRegistry.RegisterIdentifier(UiIdentifier, *gameObject());
    // A tap during the scene's load would travel before the scene stands.
    const engine::Handle<GoToMyFarmUi> self(this);
    Game::IsSceneSyncCompleted().AddHandler([self] {
        if (GoToMyFarmUi* button = self.Get()) button->WireButton();
    });
}

void GoToMyFarmUi::OnDestroy() {
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(UiIdentifier, *gameObject(), true);
    // When the sync never came, wired is still false and there is no listener to remove.
    if (TolvanButton* button = farmButton.Get(); button != nullptr && wired)
        button->RemoveListener(Delegate<>(this, &GoToMyFarmUi::OnFarmButtonClicked));
}

void GoToMyFarmUi::WireButton() {
    TolvanButton* button = farmButton.Get();
    // A second listener would make one tap travel twice, so wired admits only the first call. A
    // missing button returns before the flag is set, which leaves a later call free to try again.
    if (button == nullptr || wired) return;
    wired = true;
    button->AddListener(Delegate<>(this, &GoToMyFarmUi::OnFarmButtonClicked));
}

void GoToMyFarmUi::OnFarmButtonClicked() {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr) {
        engine::Debug::LogError("FarmButton: Could not leave scene, Game.GameLevel is null");
        return;
    }
    const int32_t group = scene->SceneGroupId();
    // The stand-in friend's farm is an adventure scene that counts as no adventure, and may
    // count as a farm: it is asked first.
    if (dynamic_cast<const AdventureView*>(scene) != nullptr && group == SceneView::FakeFriendFarmSceneGroupId) {
        Game::TravelToFarm();
        return;
    }
    // A scene that is neither a farm nor a house leaves the tap without effect.
    if (scene->IsAnyFarm() || scene->IsAnyHouse()) {
        // Asked before the house group, so the player's own house leads to the player's own farm
        // and not into the friend branch.
        if (scene->IsMyScene() || group == SceneView::OwnFarmSceneGroupId) {
            Game::TravelToFarm();
        } else if (group == SceneView::HouseSceneGroupId) {
            // In someone else's house the owner's id names the destination: with an OwnerId of 42
            // the tap leads to the farm of 42. A house scene that is no FarmView has no id to
            // offer, and the tap does nothing.
            const auto* house = dynamic_cast<const FarmView*>(scene);
            if (house != nullptr) Game::TravelToFriendFarm(house->OwnerId);
        }
    }
}

}  // namespace tolvan
