/*
 * Decides which head-up-display elements a scene gets and brings them up in three steps.
 * CreateSceneHud asks the catalogue's holders for their instances according to the scene's kind,
 * CreateSceneHudAfterSync adds the world-map button once player data is there, and
 * SortSceneHudMenus orders the corner menus at the end. The steps share no state of their own; the
 * window manager's catalogue holds it all.
 */
#include "ui/hud/SceneHud.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "ui/hud/EmptySpaceHud.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapButtonUnlock.h"
#include "world/views/SceneView.h"
#include "ui/hud/HUDMenuUi.h"

namespace tolvan {

namespace {

// Asking a holder for its instance is what creates the element, so the result is dropped. The
// comma fold keeps the order of the arguments, left to right.
template <typename... Holders>
void Create(Holders&... holders) {
    (static_cast<void>(holders.Instance()), ...);
}

bool IsOwnFarm(const SceneView& scene) { return scene.IsAnyFarm() && scene.IsMyScene(); }

// Relies on the lower-right menu, which an adventure scene has been given by the time this runs.
void CreateSpacer(UiCatalogue& catalogue) {
    HUDMenuUi* menu = catalogue.MenuLowerRight.Instance().Get();
    if (menu == nullptr) return;
    if (EmptySpaceHud* spacer = menu->CreateEntry<EmptySpaceHud>(TOLVAN_UI_PREFAB(MiscElements, EmptySpaceHud), 0)) {
        spacer->SetUniqueId(0);
    }
}

}  // namespace

void CreateSceneHud(const SceneView& scene) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("SceneHud: there is no window manager to create the head-up display under");
        return;
    }
    UiCatalogue& c = ui->Catalogue();
    // A friend's farm shows no right-hand menus; a house is no farm, so a friend's house does.
    if (!(scene.IsAnyFarm() && !scene.IsMyScene())) Create(c.MenuLowerRight, c.MenuUpperRight);
    Create(c.MenuLowerLeft, c.MenuUpperLeft, c.PlayerStatusUi, c.PlayerCommunicationUiBtn, c.FriendlistButtonUi,
           c.MailBoxHUD, c.NewsUi);
    // The first matching branch wins, so a farm is never treated as a house. A player's own house
    // gets the general house list and then four more buttons; a friend's house stops after the
    // general list.
    if (IsOwnFarm(scene)) {
        Create(c.OnScreenQuests, c.BuildingButtonUi, c.CargoboardButton, c.FarmBuffUiHud, c.OptionsButtonHud,
               c.EventButtonUi, c.StorageButtonUi, c.OrderboardButtonUi, c.JournalButtonUi, c.DailyQuestsHudButton,
               c.AchievementsHudButton, c.CurrenciesUi, c.PrivateTimedOfferButtonUi, c.EventTimedOfferButtonUi);
    } else if (scene.IsAnyFarm()) {
        Create(c.FriendFarmInfoUi, c.GoToMyFarmUi);
    } else if (scene.IsAnyHouse()) {
        Create(c.OnScreenQuests, c.GoToMyFarmUi, c.CurrenciesUi, c.PrivateTimedOfferButtonUi, c.OptionsButtonHud);
        if (scene.IsMyScene())
            Create(c.WardrobeButtonUi, c.BuildingButtonUi, c.JournalButtonUi, c.RoomDecorationHudButton);
    } else if (scene.IsAdventure()) {
        Create(c.OnScreenQuests, c.WorldMapButtonUi, c.OptionsButtonHud, c.EventButtonUi, c.StorageButtonUi,
               c.FishShipmentsButtonUi, c.DailyQuestsHudButton, c.CurrenciesUi, c.PrivateTimedOfferButtonUi,
               c.EventTimedOfferButtonUi, c.JournalButtonUi);
        CreateSpacer(c);
    }
}

void CreateSceneHudAfterSync(const SceneView& scene) {
    // The button reads the current scene; the synced scene is that one.
    if (Game::GameLevel().Get() != &scene) {
        engine::Debug::LogWarning("SceneHud: a scene that is not the current one finished its sync");
        return;
    }
    CreateWorldMapButtonIfUnlocked();
}

void SortSceneHudMenus() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    UiCatalogue& c = ui->Catalogue();
    if (HUDMenuUi* menu = c.MenuLowerLeft.Instance().Get()) menu->SortAllContainers();
    if (HUDMenuUi* menu = c.MenuUpperLeft.Instance().Get()) menu->SortAllContainers();
    // The left menus belong to every scene, but a friend's farm has no right ones. IsCreated is
    // asked first because Instance would create the missing menu just to sort it.
    if (c.MenuUpperRight.IsCreated()) c.MenuUpperRight.Instance()->SortAllContainers();
    if (c.MenuLowerRight.IsCreated()) c.MenuLowerRight.Instance()->SortAllContainers();
}

}  // namespace tolvan
