/*
 * Registers the HUD button types in one call and connects the click of the options button. BaseUi
 * and TolvanButton come first because the later entries build on them. At run time the options
 * button adds its listener on subscribe and takes it off on unsubscribe; a click in between writes
 * a log line.
 */
#include "ui/HudButtons.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/TolvanButton.h"

namespace tolvan {

namespace {

// Covers the kinds that have a base but no field to expose. The word `template` before Base is
// required: the type Register returns depends on T, and without it the compiler would read the
// following `<` as less-than.
template <typename T>
void RegisterKind(const char* fullName) {
    engine::TypeRegistry::Register<T>(fullName).template Base<BaseUi>();
}

}  // namespace

void RegisterHudButtonTypes() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        RegisterKind<HudButton>("Tolvan.HudButton");
        RegisterKind<WorldMapButtonUi>("Tolvan.WorldMapButtonUi");
        RegisterKind<OnScreenQuests>("Tolvan.OnScreenQuests");
        RegisterKind<PlayerCommunicationUiHudButton>("Tolvan.PlayerCommunicationUiHudButton");
        RegisterKind<BuildingButtonUi>("Tolvan.BuildingButtonUi");
        RegisterKind<FriendlistButtonUi>("Tolvan.FriendlistButtonUi");
        RegisterKind<GoToMyFarmUi>("Tolvan.GoToMyFarmUi");
        RegisterKind<FarmBuffUiHud>("Tolvan.FarmBuffUiHud");
        RegisterKind<EventButtonUi>("Tolvan.EventButtonUi");
        RegisterKind<StorageButtonUi>("Tolvan.StorageButtonUi");
        RegisterKind<WardrobeButtonUi>("Tolvan.WardrobeButtonUi");
        RegisterKind<PrivateTimedOfferHudButton>("Tolvan.PrivateTimedOfferHudButton");
        RegisterKind<EventTimedOfferHudButton>("Tolvan.EventTimedOfferHudButton");
        RegisterKind<MapQuestHUDButton>("Tolvan.MapQuestHUDButton");
        RegisterKind<DailyQuestsHudButton>("Tolvan.DailyQuestsHudButton");
        RegisterKind<MinigameHUD>("Tolvan.MinigameHUD");
        RegisterKind<CargoboardButtonUi>("Tolvan.CargoboardButtonUi");
        RegisterKind<JournalButtonUi>("Tolvan.JournalButtonUi");
        RegisterKind<FriendFarmInfoUi>("Tolvan.FriendFarmInfoUi");
        RegisterKind<DirectionBubblesManagerUi>("Tolvan.DirectionBubblesManagerUi");
        // The last two kinds are written out because each has a field to register, which
        // RegisterKind has no parameter for.
        engine::TypeRegistry::Register<OrderboardHUDButton>("Tolvan.OrderboardHUDButton")
            .Base<BaseUi>()
            .Field("uiBuildingDescId", &OrderboardHUDButton::uiBuildingDescId);
        engine::TypeRegistry::Register<OptionsButtonHud>("Tolvan.OptionsButtonHud")
            .Base<BaseUi>()
            .Field("button", &OptionsButtonHud::button);
        return true;
    }();
    (void)registered;
}

void OptionsButtonHud::OnSubscribe() {
    // The button may be unassigned; then there is nothing to listen to and the element still
    // subscribes without trouble.
    if (button) button->AddListener(Delegate<>(this, &OptionsButtonHud::OnClick));
}

void OptionsButtonHud::OnUnsubscribe() {
    // This is a new delegate, not the one that was added. Removal relies on the two being equal,
    // so both places must name the same object and method.
    if (button) button->RemoveListener(Delegate<>(this, &OptionsButtonHud::OnClick));
}

void OptionsButtonHud::OnClick() { engine::Debug::Log("OptionsButtonHud: the settings window is not available"); }

}  // namespace tolvan
