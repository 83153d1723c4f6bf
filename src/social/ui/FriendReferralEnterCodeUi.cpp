/*
 * Runs the popup for entering a referral code: it lists the rewards, takes the code by typing or
 * pasting, checks its length and sends it. OnCreate connects the buttons, Setup builds the reward
 * rows from the design data, and Open empties the field. EnterCode closes the popup only for a
 * code that passes ValidateInput, then hands it to the server.
 */
#include "social/ui/FriendReferralEnterCodeUi.h"

#include <algorithm>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/util/ExtensionMethods.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/Clipboard.h"
#include "protocol/FriendReferralRequestModule.h"
#include "social/ui/FriendReferralEnterCodeRewardUi.h"
#include "social/ui/FriendReferralUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

void FriendReferralEnterCodeUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        FriendReferralEnterCodeRewardUi::RegisterType();
        engine::TypeRegistry::Register<FriendReferralEnterCodeUi>("Tolvan.FriendReferralEnterCodeUi")
            .Base<BasePopup>()
            .Field("rewardTemplate", &FriendReferralEnterCodeUi::rewardTemplate)
            .Field("header", &FriendReferralEnterCodeUi::header)
            .Field("confirmButton", &FriendReferralEnterCodeUi::confirmButton)
            .Field("pasteButton", &FriendReferralEnterCodeUi::pasteButton)
            .Field("rewardAmountText", &FriendReferralEnterCodeUi::rewardAmountText)
            .Field("progressRewardsAnchor", &FriendReferralEnterCodeUi::progressRewardsAnchor)
            .Field("textfield", &FriendReferralEnterCodeUi::textfield);
        return true;
    }();
    (void)registered;
}

void FriendReferralEnterCodeUi::OnCreate() {
    BasePopup::OnCreate();
    const engine::Handle<FriendReferralEnterCodeUi> self(this);
    // Each listener pairs a handle to the popup with a member function, so a tap does nothing once
    // the popup is gone. A button that is not set is skipped.
    const auto bind = [self](const engine::Handle<TolvanButton>& handle, void (FriendReferralEnterCodeUi::*action)()) {
        if (TolvanButton* button = handle.Get()) {
            button->AddListener([self, action] {
                if (FriendReferralEnterCodeUi* popup = self.Get()) (popup->*action)();
            });
        }
    };
    bind(pasteButton, &FriendReferralEnterCodeUi::Paste);
    bind(confirmButton, &FriendReferralEnterCodeUi::EnterCode);
    if (PopupHeader* top = header.Get()) {
        bind(top->CloseButton, &FriendReferralEnterCodeUi::Close);
        // The header's help button serves as the way back to the referral window.
        bind(top->HelpButton, &FriendReferralEnterCodeUi::BackToReferral);
    }
}

void FriendReferralEnterCodeUi::BackToReferral() {
    Close();
    if (UiManager* ui = Game::UI().Get())
        ui->OpenElement<FriendReferralUi>([](FriendReferralUi& window) { window.Setup(); });
}

int32_t FriendReferralEnterCodeUi::GetDescIdAmount(const FriendReferralDesc& desc, int32_t descId) {
    for (const MilestoneReward& entry : desc.codeEnterReward) {
        // Entries up to level 1 count as given at once, and the first match wins: with 50 of a
        // desc at level 1 and 100 of it at level 5, the answer is 50.
        if (entry.level <= 1 && entry.descId == descId) return entry.amount;
    }
    return -1;
}

// The two bytes of "é" are C3 and A9. Masked with C0 they give C0, which counts, and 80, which
// does not, so ten such bytes make five characters.
bool FriendReferralEnterCodeUi::ValidateInput(const std::string& input) {
    // Characters, not bytes: a UTF-8 continuation byte starts none.
    const auto length = std::count_if(input.begin(), input.end(),
                                      [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    return length >= MinCodeLength && length <= MaxCodeLength;
}

void FriendReferralEnterCodeUi::Setup() {
    DesignDB* designDb = GetDesignDb();
    const auto desc = designDb != nullptr ? designDb->FriendReferralDesc() : nullptr;
    if (TolvanText* amount = rewardAmountText.Get())
        amount->SetText(std::to_string(desc != nullptr ? GetDescIdAmount(*desc, EnergyDescId) : -1));
    engine::Transform* anchor = progressRewardsAnchor.Get();
    // Clearing the old rows first lets Setup run again without doubling them. The template is
    // fetched only after this, so it must not be a child of the anchor.
    ExtensionMethods::DestroyChildrenImmediate(anchor);
    const FriendReferralEnterCodeRewardUi* prototype = rewardTemplate.Get();
    UiManager* ui = Game::UI().Get();
    // The old rows are already gone here, so leaving early shows no level rewards instead of
    // outdated ones.
    if (desc == nullptr || prototype == nullptr || anchor == nullptr || ui == nullptr) return;
    for (const MilestoneReward& entry : desc->codeEnterReward) {
        // The opposite of the test in GetDescIdAmount: entries at levels 1, 5 and 10 give two
        // rows, for 5 and 10.
        if (entry.level <= 1) continue;
        engine::GameObject* created = engine::Object::Instantiate(prototype->gameObject(), anchor);
        auto* row = created != nullptr ? created->GetComponent<FriendReferralEnterCodeRewardUi>() : nullptr;
        if (row == nullptr) continue;
        // The template is kept hidden, so its copy has to be switched on.
        created->SetActive(true);
        const std::string text = FriendReferralUi::LevelRewardText(entry.level);
        // The row is filled later, not inside this loop. The action therefore owns copies of the
        // text and the entry, and holds the row by handle in case another Setup destroys it first.
        ui->AddFrameDelayedAction(
            [shown = engine::Handle<FriendReferralEnterCodeRewardUi>(row), text, entry] {
                // The last argument is the tick: rows in this popup are shown as not yet reached.
                if (FriendReferralEnterCodeRewardUi* target = shown.Get()) target->SetDataAsText(text, entry, false);
            },
            1, true);
    }
}

void FriendReferralEnterCodeUi::Open() {
    BasePopup::Open();
    // Setup leaves the field alone, so this is what drops the text of an earlier attempt.
    if (engine::InputField* field = textfield.Get()) field->SetText("");
}

void FriendReferralEnterCodeUi::Paste() {
    if (engine::InputField* field = textfield.Get()) field->SetText(platform::Clipboard::Current().Text());
}

void FriendReferralEnterCodeUi::EnterCode() {
    const engine::InputField* field = textfield.Get();
    // A missing field reads as an empty code, which fails the length check below.
    const std::string code = field != nullptr ? field->text() : std::string();
    if (!ValidateInput(code)) {
        engine::Debug::LogError("Entered invalid code: " + code);
        // The popup stays open with the text in place, so the player can correct it.
        return;
    }
    // The code was copied out of the field above, so closing cannot take it away before it is
    // sent.
    Close();
    // As typed: the server judges the code.
    if (!ModuleSender::SendToServer(protocol::FriendReferralRequestModule(code)))
        engine::Debug::LogWarning("FriendReferralEnterCodeUi: no connection; the code was not sent");
}

}  // namespace tolvan
