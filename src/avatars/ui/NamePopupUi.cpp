/*
 * Runs the dialogue between the name field, the derived popup that sends the request and the
 * server's answer. Edits are filtered as they arrive, Confirm rejects an empty name locally and
 * otherwise sends it and locks the buttons, and the answer comes back as a NameSetInvalid or
 * NameSetValid event. A refusal shows the bubble and unlocks the buttons, while an acceptance
 * closes the popup and queues a notification for a later frame. The flag containedInvalidCharacter
 * links the editing callbacks, keeping the bubble up after a character was filtered out.
 */
#include "avatars/ui/NamePopupUi.h"

#include "avatars/ui/CharacterSelectionUi.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/loca/CharacterNameGlyphTable.h"
#include "core/loca/Loca.h"
#include "core/loca/RichText.h"
#include "economy/records/Price.h"
#include "economy/ui/ShopUi.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/widgets/ButtonBuy.h"

namespace tolvan {

namespace {

// The wire's member name; "UNKNOWN" for a value outside it.
const char* ReasonName(NamePopupUi::Reason reason) {
    // nameOf gives null for a value it does not list, and building a std::string from null is
    // undefined, hence the fallback below.
    const char* name = protocol::getEnumInfo(reason).nameOf(static_cast<int16_t>(reason));
    return name != nullptr ? name : "UNKNOWN";
}

}  // namespace

// Hashed once during static initialisation, so each refusal hands the animator a ready number.
const int32_t NamePopupUi::triggerBadInputHash = AnimatorNameHash("TriggerBadInput");

void NamePopupUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        TolvanButton::RegisterType();
        ButtonBuy::RegisterType();
        engine::TypeRegistry::Register<NamePopupUi>("Tolvan.NamePopupUi")
            .Base<BasePopup>()
            .Field("inputFieldPlayerName", &NamePopupUi::inputFieldPlayerName)
            .Field("descriptionText", &NamePopupUi::descriptionText)
            .Field("inputFieldAnimator", &NamePopupUi::inputFieldAnimator)
            .Field("invalidNameBubble", &NamePopupUi::invalidNameBubble)
            .Field("invalidNameBubbleText", &NamePopupUi::invalidNameBubbleText)
            .Field("okButton", &NamePopupUi::okButton)
            .Field("okGemsButton", &NamePopupUi::okGemsButton)
            .Field("cancelButton", &NamePopupUi::cancelButton);
        return true;
    }();
    (void)registered;
}

std::string NamePopupUi::GetNameVerificationFailedText(Reason reason) {
    // There is no default case: a number from the wire that matches no enumerator falls through to
    // the return below. NAME_ALREADY_SET deliberately shares the key ending in "unknown".
    switch (reason) {
        case Reason::TOO_SHORT: return "popup.createcharacter.name.invalid.too_short";
        case Reason::TOO_LONG: return "popup.createcharacter.name.invalid.too_long";
        case Reason::NAME_ALREADY_SET: return "popup.createcharacter.name.invalid.unknown";
        case Reason::BLACKLISTED: return "popup.createcharacter.name.invalid.blacklist";
        case Reason::UNSUPPORTED_CHARACTERS: return "popup.createcharacter.name.invalid.unsupported_characters";
        case Reason::CANT_AFFORD: return "popup.createcharacter.name.invalid.cant_afford";
        case Reason::NAME_ALREADY_IN_USE: return "popup.createcharacter.name.invalid.name_already_in_use";
    }
    return "UNKNOWN_ERROR";
}

std::string NamePopupUi::ReasonText(Reason reason) {
    const std::string key = GetNameVerificationFailedText(reason);
    // The marker is not a text key, so it is shown as it is and never looked up.
    return key == "UNKNOWN_ERROR" ? key : Loca::GetExternal(key);
}

void NamePopupUi::Setup(const Price& price) {
    // One flag drives both buttons in opposite directions, so a popup that has both shows exactly
    // one. The priced button is filled only when there is a price to show.
    const bool free = price.IsEmpty();
    if (TolvanButton* ok = okButton.Get()) ok->gameObject()->SetActive(free);
    if (ButtonBuy* gems = okGemsButton.Get()) {
        gems->gameObject()->SetActive(!free);
        if (!free) gems->Setup(price);
    }
    if (TolvanText* description = descriptionText.Get()) description->SetLocalizedText(DescriptionLocaKey());
}

void NamePopupUi::Start() {
    BasePopup::Start();
    const engine::Handle<NamePopupUi> self(this);
    if (engine::InputField* input = inputFieldPlayerName.Get()) {
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (NamePopupUi* popup = self.Get()) popup->OnInputChanged(text);
        });
        input->onEndEdit.AddListener([self](const std::string& text) {
            if (NamePopupUi* popup = self.Get()) popup->OnEndEdit(text);
        });
    }
    // Both buttons share this callback, so the free and the paid route go through the same checks
    // in Confirm.
    auto confirm = [self] {
        if (NamePopupUi* popup = self.Get()) popup->Confirm();
    };
    if (TolvanButton* ok = okButton.Get()) ok->AddListener(confirm);
    // ButtonBuy wraps its clickable part in a Button of its own, which may be absent and is
    // checked separately.
    if (ButtonBuy* gems = okGemsButton.Get(); gems != nullptr && gems->Button) gems->Button->AddListener(confirm);
    if (TolvanButton* cancel = cancelButton.Get()) cancel->AddListener([self] {
        if (NamePopupUi* popup = self.Get()) popup->Cancel();
    });
}

void NamePopupUi::OnSubscribe() {
    BasePopup::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::NameSetInvalid>(this, &NamePopupUi::HandleNameSetInvalid);
    Game::EventBus().Listen<TolvanEvent::NameSetValid>(this, &NamePopupUi::HandleNameSetValid);
}

void NamePopupUi::OnUnsubscribe() {
    // Each Unlisten names the same object and method as its Listen in OnSubscribe. An event added
    // there needs its counterpart here, or the bus would keep calling this popup.
    Game::EventBus().Unlisten<TolvanEvent::NameSetInvalid>(this, &NamePopupUi::HandleNameSetInvalid);
    Game::EventBus().Unlisten<TolvanEvent::NameSetValid>(this, &NamePopupUi::HandleNameSetValid);
    BasePopup::OnUnsubscribe();
}

void NamePopupUi::Close() {
    BasePopup::Close();
    engine::Object::Destroy(gameObject());
}

void NamePopupUi::Cancel() {
    // The selection screen may not exist, in which case cancelling just closes. Its triggers are
    // switched on again before Close starts destroying this popup.
    if (CharacterSelectionUi* selection = CharacterSelectionUi::Existing()) selection->ReEnableCharTriggers();
    Close();
}

void NamePopupUi::ShowBubble(bool show) {
    if (engine::GameObject* bubble = invalidNameBubble.Get()) bubble->SetActive(show);
}

void NamePopupUi::OnInputChanged(const std::string& text) {
    // Normal typing clears an older refusal. While the flag is set, the bubble belongs to a
    // character that was just filtered out and has to stay readable.
    if (!containedInvalidCharacter) ShowBubble(false);
    std::string cleaned = CharacterNameGlyphTable::FilterUtf8(text);
    // Equal texts mean the filter removed nothing, so a permitted edit ends here without touching
    // the field.
    if (cleaned == text) return;
    // Set before SetText: should that call raise the change event again, the nested run finds the
    // flag set and leaves the bubble alone.
    containedInvalidCharacter = true;
    if (engine::InputField* input = inputFieldPlayerName.Get()) input->SetText(std::move(cleaned));
    ShowInvalidNameFeedback(Reason::UNSUPPORTED_CHARACTERS, "Tried to add invalid character!");
}

void NamePopupUi::OnEndEdit(const std::string&) {
    // After a filtered character the first end of editing keeps the bubble and only clears the
    // flag. The next edit or end of editing then hides it.
    if (!containedInvalidCharacter) ShowBubble(false);
    else containedInvalidCharacter = false;
}

void NamePopupUi::ShowInvalidNameFeedback(Reason reason, std::string_view reasonMessage) {
    // Every refusal, local or from the server, passes through here, so animation, bubble and log
    // stay in step. Each widget is optional and skipped when its handle is empty.
    if (engine::Animator* animator = inputFieldAnimator.Get()) animator->SetTrigger(triggerBadInputHash);
    ShowBubble(true);
    if (TolvanText* text = invalidNameBubbleText.Get()) text->SetText(ReasonText(reason));
    engine::Debug::Log(std::string("Invalid name (") + ReasonName(reason) + "): " + std::string(reasonMessage));
    // Lack of gems is the one refusal the player can mend elsewhere, so the gem shop opens on top
    // of the feedback.
    if (reason == Reason::CANT_AFFORD) ShopUi::OpenTab(ShopType::Gems);
}

void NamePopupUi::Confirm() {
    const std::string typed = inputFieldPlayerName ? inputFieldPlayerName->text() : std::string();
    // Emptiness is the only rule checked before sending. Length, blacklist and duplicates are
    // reported by the server through NameSetInvalid.
    if (typed.empty()) {
        ShowInvalidNameFeedback(Reason::TOO_SHORT, "ValidateName failed clientside!");
        return;
    }
    SendConfirmRequestModule(typed);
    // With the flag cleared, the next edit hides the bubble again instead of treating it as fresh.
    containedInvalidCharacter = false;
    // A paid rename tapped twice would be paid twice: both buttons wait for the answer.
    SetConfirmInteractable(false);
}

void NamePopupUi::SetConfirmInteractable(bool interactable) {
    if (TolvanButton* ok = okButton.Get()) ok->SetInteractable(interactable);
    if (ButtonBuy* gems = okGemsButton.Get(); gems != nullptr && gems->Button) gems->Button->SetInteractable(interactable);
}

void NamePopupUi::HandleNameSetInvalid(const Reason& reason) {
    ShowInvalidNameFeedback(reason, "ValidateName failed serverside!");
    // Undoes the lock set in Confirm so the player can try another name. The accepted path needs
    // no such step, as it closes the popup.
    SetConfirmInteractable(true);
}

void NamePopupUi::HandleNameSetValid() {
    const std::string header = ValidNamePopupHeaderLocaKey();
    const std::string bodyKey = ValidNamePopupBodyLocaKey();
    std::string body = Loca::GetExternal(ValidNamePopupBodyLocaKey());
    // The name is the player's own text: escaped, never looked up.
    const std::string name = RichText::EscapeMarkup(GetName());
    const std::string token = "{newname}";
    // The search resumes behind the inserted name, so inserted text is never scanned again. In "Hi
    // {newname}!" with the name Ann, the token is found at 3, its nine characters become three,
    // and the search goes on from 6.
    for (std::size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + name.size()))
        body.replace(at, token.size(), name);
    // Header, key and body are already local strings by now. The delayed action copies them and
    // does not capture this, because the popup is destroyed before it runs.
    Close();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddFrameDelayedAction(
        [header, bodyKey, body] {
            // The manager is fetched anew when the action runs, since the pointer checked above
            // may no longer hold by then.
            if (UiManager* manager = Game::UI().Get())
                manager->OpenElement<NotificationPopup>([&](NotificationPopup& popup) {
                    popup.Setup(header, bodyKey);
                    // The filled text is shown as it is: a name is never a text key.
                    if (popup.messageText) popup.messageText->SetText(body);
                    popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "buttons.ok");
                });
        },
        1, true);
}

}  // namespace tolvan
