#pragma once

// The popup where a new player enters the code of whoever recruited them: what entering it
// gives now and at later player levels, a paste from the clipboard, and the code sent to the
// server as typed once its length is plausible.

#include <cstdint>
#include <string>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FriendReferralDesc;
class FriendReferralEnterCodeRewardUi;
class PopupHeader;

class FriendReferralEnterCodeUi : public BasePopup {
public:
    static constexpr int MinCodeLength = 3;
    static constexpr int MaxCodeLength = 10;
    // Energy: what entering a code gives at once is shown by its amount.
    static constexpr int32_t EnergyDescId = 130022;

    // The template of one level reward, kept hidden.
    engine::Handle<FriendReferralEnterCodeRewardUi> rewardTemplate;
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> confirmButton;
    engine::Handle<TolvanButton> pasteButton;
    engine::Handle<TolvanText> rewardAmountText;
    engine::Handle<engine::Transform> progressRewardsAnchor;
    engine::Handle<engine::InputField> textfield;

    // Registers "Tolvan.FriendReferralEnterCodeUi" and its rows (once).
    static void RegisterType();

    void Setup();
    // Opens as a popup with an empty field.
    void Open() override;
    void Paste();
    void EnterCode();
    // The amount of that desc entering a code gives; -1 when it gives none.
    static int32_t GetDescIdAmount(const FriendReferralDesc& desc, int32_t descId);
    // From 3 to 10 characters.
    static bool ValidateInput(const std::string& input);

protected:
    void OnCreate() override;

private:
    void BackToReferral();
};

}  // namespace tolvan
