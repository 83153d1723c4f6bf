#pragma once

// The referral window: the player's own code to share, how many players entered it against
// the last milestone, and whether the player may still enter the code of whoever recruited
// them. Everything it shows is the server's; every answer of the server refreshes it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FriendReferralDesc;

class FriendReferralUi : public BasePopup {
public:
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanText> myCodeText;
    engine::Handle<TolvanText> friendsRecruitedValue;
    engine::Handle<engine::GameObject> unavailableEnterCode;
    engine::Handle<engine::GameObject> activeEnterCode;
    engine::Handle<engine::GameObject> postEnterCode;

    // Registers "Tolvan.FriendReferralUi" (once).
    static void RegisterType();

    // Shows the server's state: the code, the recruited count and the enter-code panels.
    void Setup();
    // "<invited>/<level of the last milestone>"; the last level is 0 without milestones.
    static std::string RecruitedText(int invited, const FriendReferralDesc* desc);

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnFriendEnteredReferralCode() { Setup(); }
    void ShowPanels(const FriendReferralDesc* desc);
};

}  // namespace tolvan
