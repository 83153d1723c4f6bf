#pragma once

// A row of the help tab: a friend who asks for help with cargo crates, what they ask for
// (each request coloured by whether the player has enough of it), and a visit to their farm.

#include "engine/math/Transform.h"
#include "social/ui/FriendlistBaseItemUi.h"

namespace tolvan {

class IconTextUi;

class FriendlistFriendHelpItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<TolvanText> textBubble;
    engine::Handle<TolvanButton> btnVisitFriendFarm;
    // The template of one request row, kept hidden.
    engine::Handle<IconTextUi> requestRowTemplate;
    engine::Handle<engine::Transform> requestedItemsParent;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
};

}  // namespace tolvan
