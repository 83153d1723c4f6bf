/*
 * Ties social window classes to their catalogue names and to the getters of their prefabs, which
 * is what lets the callbacks in SocialFeature.cpp ask the catalogue for a window.
 */
#include "social/feature/SocialWindowHolders.h"

#include "social/ui/FriendReferralUi.h"
#include "social/ui/FriendlistUi.h"
#include "social/ui/MailboxPopup.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "social/ui/MatchmakingInviteNotificationUi.h"
#include "social/ui/NewsPopup.h"
#include "social/ui/PlayerCommunicationUi.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {

void BindSocialWindowHolders() {
    // A getter is passed and not the prefab, so the prefab can be looked up later; the templates
    // arrive after the user interface starts.
    BindUiHolder<FriendlistUi>("FriendlistUi", TOLVAN_UI_PREFAB_GETTER(Friendlist, FriendlistUi));
    // The prefab's name differs from the class here and for MatchmakingFriendlistUi below, so
    // neither can be derived from the other.
    BindUiHolder<MatchmakingInviteNotificationUi>("MatchmakingInviteNotificationUi",
                                                  TOLVAN_UI_PREFAB_GETTER(AdventureZoneInvite, AZInviteNotificationUi));
    BindUiHolder<PlayerCommunicationUi>("PlayerCommunicationUi",
                                        TOLVAN_UI_PREFAB_GETTER(PlayerCommunication, PlayerCommunicationUi));
    BindUiHolder<MatchmakingFriendlistUi>("MatchmakingFriendlistUi",
                                          TOLVAN_UI_PREFAB_GETTER(AdventureZoneInvite, AZFriendlistUi));
    BindUiHolder<NewsPopup>("NewsPopup", TOLVAN_UI_PREFAB_GETTER(Popups, NewsPopup));
    BindUiHolder<MailboxPopup>("MailboxPopup", TOLVAN_UI_PREFAB_GETTER(Popups, MailboxPopup));
    BindUiHolder<FriendReferralUi>("FriendReferralUi", TOLVAN_UI_PREFAB_GETTER(Popups, FriendReferralUi));
}

}  // namespace tolvan
