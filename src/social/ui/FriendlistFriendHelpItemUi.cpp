/*
 * Shows a friend's cargo requests as a list of icon rows beneath the common player parts, with a
 * button to visit the farm. SetContent rebuilds the list from scratch each time, pairing item ids
 * with amounts.
 */
#include "social/ui/FriendlistFriendHelpItemUi.h"

#include <algorithm>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/ui/FriendlistFriendsItemUi.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

void FriendlistFriendHelpItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistFriendHelpItemUi>("Tolvan.FriendlistFriendHelpItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("textBubble", &FriendlistFriendHelpItemUi::textBubble)
            .Field("btnVisitFriendFarm", &FriendlistFriendHelpItemUi::btnVisitFriendFarm)
            .Field("requestRowTemplate", &FriendlistFriendHelpItemUi::requestRowTemplate)
            .Field("requestedItemsParent", &FriendlistFriendHelpItemUi::requestedItemsParent);
        return true;
    }();
    (void)registered;
}

void FriendlistFriendHelpItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    const int64_t id = friendBase.playerId;
    // Only the id is captured, so the action does not depend on the record outliving this call.
    // Bind replaces the visit of the friend shown before.
    Bind(btnVisitFriendFarm, [id] { Game::TravelToFriendFarm(id); });
    // Uses the same rule as the friends tab, so a farm is open or closed to visits in both places
    // alike.
    if (TolvanButton* visit = btnVisitFriendFarm.Get()) visit->SetInteractable(FriendlistFriendsItemUi::CanVisit(id));
    engine::Transform* parent = requestedItemsParent.Get();
    // Done before the early returns, so a row refilled with a friend who asks for nothing does not
    // keep the last friend's requests.
    ExtensionMethods::DestroyChildrenImmediate(parent);
    // The two arrays pair by index; what one names beyond the other has nothing to pair with
    // (the friend list's record keeps the same pairs).
    const std::size_t requests = std::min(friendBase.cargoRequestDescId.size(), friendBase.cargoRequestAmount.size());
    if (requests == 0) return;
    if (TolvanText* bubble = textBubble.Get()) bubble->SetLocalizedText("friendlist.help_with_cargo");
    const IconTextUi* rowTemplate = requestRowTemplate.Get();
    // Without a template or a parent the common parts, the button and the bubble text are still
    // filled; only the request rows are left out.
    if (rowTemplate == nullptr || parent == nullptr) return;
    for (std::size_t i = 0; i < requests; ++i) {
        const DescAmount request(friendBase.cargoRequestDescId[i], friendBase.cargoRequestAmount[i]);
        engine::GameObject* created = engine::Object::Instantiate(rowTemplate->gameObject(), parent);
        IconTextUi* row = created != nullptr ? created->GetComponent<IconTextUi>() : nullptr;
        // One copy without the component does not stop the remaining requests from getting their
        // rows.
        if (row == nullptr) continue;
        // The template is kept hidden, so its copy has to be switched on.
        created->SetActive(true);
        row->SetIconAndText(request, true);
        row->SetTextColorIfAffordable(request);
    }
}

}  // namespace tolvan
