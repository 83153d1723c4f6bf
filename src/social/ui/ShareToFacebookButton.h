#pragma once

// A button that shares the friend-invite link on the social network's feed, logging the
// player in first when nobody is; a first login this way also links the account to it.
// The button takes no taps from a tap until the login's answer or the share's result.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanButton;

class ShareToFacebookButton : public BaseUi {
public:
    // The account link the button asks for carries this transaction.
    static constexpr int32_t LinkTransactionId = 1;

    engine::Handle<TolvanButton> Button;

    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    static void ActivateFacebookApp();
    void OnFacebookButtonClicked();
    void InviteFriendsToGame();
    void LoginCallback(bool success);

private:
    void SetInteractable(bool interactable);
};

}  // namespace tolvan
