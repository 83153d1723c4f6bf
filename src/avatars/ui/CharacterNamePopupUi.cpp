/*
 * Prices a name change, chooses the text that explains it and sends the confirmed name to the
 * server. Setup has to run first: it stores whether this is the first naming and which model
 * supplies the look, then hands the price to the base popup. A confirmed name travels alone for a
 * rename, or together with the model's appearance for the first naming.
 */
#include "avatars/ui/CharacterNamePopupUi.h"

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/InitialCharacterSelectionRequestModule.h"
#include "protocol/SetNameRequestModule.h"
#include "quests/DescProgression.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void CharacterNamePopupUi::RegisterType() {
    static const bool registered = [] {
        NamePopupUi::RegisterType();
        engine::TypeRegistry::Register<CharacterNamePopupUi>("Tolvan.CharacterNamePopupUi").Base<NamePopupUi>();
        return true;
    }();
    (void)registered;
}

void CharacterNamePopupUi::Setup(bool initial, SkinSwapper* selectedSwapper) {
    isInitialNameChange = initial;
    swapper = engine::Handle<SkinSwapper>(selectedSwapper);
    const bool free = Game::Account().HasFreeNameChange;
    // Stays default-constructed when the change is free; the farmer record is read only for a paid
    // one.
    Price price;
    if (!free) {
        DesignDB* db = GetDesignDb();
        const auto farmer = db ? db->FarmerDesc() : nullptr;
        if (farmer) price = Price::CreatePrice(std::vector<DescAmount>{farmer->nameChangeCost});
        else engine::Debug::LogError("CharacterNamePopupUi: no farmer record to price the rename with");
    }
    // The first naming is tested before the free change, so when both hold the first-naming text
    // is shown.
    if (initial) descriptionLocaKey = "customization.character.popup.yourname.description";
    else if (free) descriptionLocaKey = "customization.character.popup.purchasecustomization.description.onetimefree";
    else descriptionLocaKey = "customization.character.popup.purchasecustomization.description.cost";
    NamePopupUi::Setup(price);
}

// Without a farmer view the name stored by the first naming stands in.
std::string CharacterNamePopupUi::GetName() const {
    const FarmerView* me = Game::Me().Get();
    return me ? me->PlayerName : firstName;
}

void CharacterNamePopupUi::SendConfirmRequestModule(const std::string& inputName) {
    if (!isInitialNameChange) {
        ModuleSender::SendToServer(protocol::SetNameRequestModule(inputName));
        return;
    }
    const SkinSwapper* chosen = swapper.Get();
    if (chosen == nullptr) {
        // Without a model there is no appearance to go with the first name.
        engine::Debug::LogError("CharacterNamePopupUi: the first naming has no character to send");
        return;
    }
    // One snapshot serves both the progression entries and the request, so they name the same
    // parts.
    const CharacterPartSelection appearance = chosen->GetCurrentCustomization();
    for (const int32_t id : appearance.partIds) Game::DescProgression().SetDesc(id, 2);
    firstName = inputName;
    ModuleSender::SendToServer(protocol::InitialCharacterSelectionRequestModule(appearance.ToNetworkModule(), inputName));
}

}  // namespace tolvan
