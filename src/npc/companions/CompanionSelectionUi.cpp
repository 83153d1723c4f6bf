/*
 * Runs the companion window from opening to closing. Awake sets up the data model, the music and
 * the borrowed currency display; Start then picks a first companion, starts filling the list and
 * wires the buttons. SelectCompanion stores the current record, swaps the preview and sets the
 * buttons, and the equip, buy and rename requests later read their id from that record. Close
 * gives the currency display back, shows the HUD again and unloads the scene.
 */
#include "npc/companions/CompanionSelectionUi.h"

#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/animation/Animator.h"
#include "npc/CompanionStorage.h"
#include "buildings/AnimalHouseDataModel.h"
#include "npc/records/CompanionDesc.h"
#include "quests/DescProgression.h"
#include "services/audio/AudioManager.h"
#include "ui/bubbles/InteractionProgressBar.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/popups/ConfirmUpgradePopup.h"
#include "protocol/CompanionBuyRequestModule.h"
#include "protocol/CompanionEquipRequestModule.h"
#include "protocol/CompanionRenameRequestModule.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/ButtonBuy.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// Two reasons have texts of their own; any other gets the general "invalid" text, so the bubble
// never lacks a key.
std::string NameFailedKey(protocol::SetNameFailedResponseModule::Reason reason) {
    using Reason = protocol::SetNameFailedResponseModule::Reason;
    switch (reason) {
        case Reason::TOO_SHORT: return "customization.companion.name.too_short";
        case Reason::TOO_LONG: return "customization.companion.name.too_long";
        default: return "customization.companion.name.invalid";
    }
}

// Null without a UI manager or without a currency display; both callers check for it.
CurrenciesUi* CurrencyDisplay() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().CurrenciesUi.NonCreateInstance().Get() : nullptr;
}

}  // namespace

void CompanionSelectionUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &CompanionSelectionUi::HandleSceneChanged);
    Game::EventBus().Listen<TolvanEvent::NameSetInvalid>(this, &CompanionSelectionUi::HandleInvalidName);
    Game::EventBus().Listen<TolvanEvent::OnProgressBarSpawned>(this, &CompanionSelectionUi::OnProgressBarSpawned);
}

// Mirrors OnSubscribe one for one: a listener added there needs its counterpart here, or it stays
// registered.
void CompanionSelectionUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &CompanionSelectionUi::HandleSceneChanged);
    Game::EventBus().Unlisten<TolvanEvent::NameSetInvalid>(this, &CompanionSelectionUi::HandleInvalidName);
    Game::EventBus().Unlisten<TolvanEvent::OnProgressBarSpawned>(this, &CompanionSelectionUi::OnProgressBarSpawned);
}

void CompanionSelectionUi::Awake() {
    // FillList does nothing without this model, so it has to exist before Start launches the list.
    myDataModel = std::make_shared<AnimalHouseDataModel>();
    if (engine::Animator* panel = rightPanelAnimator.Get()) panel->SetBool("BoolShow", true);
    BorrowCurrencyDisplay();
    AudioManager* audio = Game::AUDIO();
    if (!customMusic) {
        engine::Debug::LogWarning("Custom music for CompanionSelectionUI is not set up");
    } else if (audio != nullptr) {
        audio->CrossFadeToMusic(customMusic);
    }
    // The ambient sound fades even when no custom music is set; OnDestroy brings back both the
    // scene's music and the outdoor sound.
    if (audio != nullptr) audio->FadeOutAmbientSound();
}

void CompanionSelectionUi::OnDestroy() {
    if (AudioManager* audio = Game::AUDIO()) {
        audio->CrossFadeToSceneMusic();
        audio->CrossFadeToOutdoorAmbientSound();
    }
}

void CompanionSelectionUi::BorrowCurrencyDisplay() {
    CurrenciesUi* currencies = CurrencyDisplay();
    if (Game::UI().Get() == nullptr || currencies == nullptr || !dynamicElements) return;
    // The index is read before the move, since the new parent gives the display another place
    // among its siblings. ReturnCurrencyDisplay needs it later; -1 means nothing was borrowed.
    currencyUiHudSiblingIndex = currencies->transform()->GetSiblingIndex();
    currencies->transform()->SetParent(dynamicElements->transform(), false);
}

void CompanionSelectionUi::ReturnCurrencyDisplay() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Reset ahead of the other checks, so the parent set in Start is undone even when there is no
    // currency display to return.
    ui->ResetDynamicUiParent();
    CurrenciesUi* currencies = CurrencyDisplay();
    HUDMenuUi* menu = ui->Catalogue().MenuUpperRight.NonCreateInstance().Get();
    engine::Transform* container = menu != nullptr ? menu->Container(0) : nullptr;
    if (currencies == nullptr || container == nullptr || currencyUiHudSiblingIndex < 0) return;
    // Parent first, then index, because a sibling index counts within the current parent: a saved
    // 2 makes the display the container's third child.
    currencies->transform()->SetParent(container, false);
    currencies->transform()->SetSiblingIndex(currencyUiHudSiblingIndex);
}

void CompanionSelectionUi::Start() {
    if (UiManager* ui = Game::UI().Get()) ui->SetDynamicUiParent(dynamicElements.Get());
    if (PopupHeader* title = header.Get(); title != nullptr && title->HeaderText)
        title->HeaderText->SetText(Loca::GetExternal("customization.companion.headertext"));
    const CompanionStorage& storage = Game::CompanionStorage();
    DesignDB* db = GetDesignDb();
    std::shared_ptr<const CompanionDesc> first;
    if (db != nullptr) {
        // An equipped id of 0 or less means no companion is equipped, and the database's initial
        // one is shown instead. If no record is found, nothing is selected yet.
        first = storage.EquippedCompanionDescId() > 0 ? db->GetById<CompanionDesc>(storage.EquippedCompanionDescId())
                                                      : db->InitialCompanionDesc();
    }
    // Comes before FillList, which compares the records with the current selection to switch on
    // the matching tile.
    if (first) SelectCompanion(first);
    if (engine::GameObject* preview = companion.Get()) {
        if (auto* animator = preview->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("TriggerIdle");
    }
    if (engine::Transform* panel = itemPanel.Get()) {
        // With switching off disallowed, tapping the chosen tile again cannot leave the list
        // without a choice.
        if (auto* group = panel->gameObject()->GetComponent<engine::ToggleGroup>()) group->allowSwitchOff = false;
    }
    StartCoroutine(FillList());
    // The callbacks below hold this handle instead of the bare pointer and do nothing once the
    // window is gone.
    const engine::Handle<CompanionSelectionUi> self(this);
    auto bind = [self](TolvanButton* button, void (CompanionSelectionUi::*method)()) {
        if (button == nullptr) return;
        button->AddListener(Delegate<>::WithKey(Delegate<>::NewKey(), [self, method] {
            if (CompanionSelectionUi* window = self.Get()) (window->*method)();
        }));
    };
    bind(cancelButton.Get(), &CompanionSelectionUi::OnCancel);
    bind(closeButton.Get(), &CompanionSelectionUi::OnCancel);
    bind(editButton.Get(), &CompanionSelectionUi::OnEdit);
    if (ButtonBuy* accept = acceptButton.Get()) bind(accept->Button.Get(), &CompanionSelectionUi::OnSubmit);
    if (engine::InputField* input = editNameInputField.Get()) {
        input->onEndEdit.AddListener([self](const std::string& name) {
            if (CompanionSelectionUi* window = self.Get()) window->OnEndEdit(name);
        });
    }
    HideUi();
    if (Game::IsGameMode()) Game::EventBus().Post<TolvanEvent::FullscreenUiOpened>(std::string(SceneName));
}

void CompanionSelectionUi::SelectCompanion(std::shared_ptr<const CompanionDesc> desc) {
    if (!desc) return;
    // The window shares ownership of the record, so it stays alive for later requests after the
    // caller has let it go.
    currentSelection = std::move(desc);
    if (engine::Text* label = companionNameText.Get())
        label->SetText(CompanionStorage::GetCompanionName(*currentSelection));
    UpdateCompanionModel(*currentSelection);
    const bool isUnlocked = Game::IsUnlocked(currentSelection->id);
    const bool isOwned = Game::CompanionStorage().Owns(currentSelection->id);
    SetupButtons(isOwned, isUnlocked, currentSelection->buyPrice);
    // Looking at a locked companion leaves its progress entry alone at this point; it is written
    // here just for an unlocked one in game mode.
    if (isUnlocked && Game::IsGameMode()) Game::DescProgression().SetDesc(currentSelection->id, 2);
}

// Ownership is tested before the unlock, so a companion that is owned but no longer unlocked can
// still be equipped and renamed instead of showing as locked.
void CompanionSelectionUi::SetupButtons(bool isOwned, bool isUnlocked, const Price& purchasePrice) {
    if (isOwned) {
        SetupButtonsEquip();
    } else if (isUnlocked) {
        SetupButtonsPurchase(purchasePrice);
    } else {
        SetupButtonsLocked();
    }
}

void CompanionSelectionUi::SetupButtonsEquip() {
    if (ButtonBuy* accept = acceptButton.Get()) {
        SetButtonInteractable(accept->Button.Get(), true);
        accept->SetValue(Loca::GetExternal("customization.button.equip"));
        accept->EnableIcon(false);
    }
    SetButtonInteractable(editButton.Get(), true);
}

void CompanionSelectionUi::SetupButtonsPurchase(const Price& purchasePrice) {
    if (ButtonBuy* accept = acceptButton.Get()) {
        SetButtonInteractable(accept->Button.Get(), true);
        accept->EnableIcon(true);
        if (purchasePrice.entries.empty()) {
            accept->SetValue("N/A");
        } else {
            accept->Setup(purchasePrice);
        }
    }
    // Renaming is for owned companions; of the button set-ups, SetupButtonsEquip is the one that
    // turns this button on.
    SetButtonInteractable(editButton.Get(), false);
}

void CompanionSelectionUi::SetupButtonsLocked() {
    if (ButtonBuy* accept = acceptButton.Get()) {
        SetButtonInteractable(accept->Button.Get(), false);
        accept->SetValue(Loca::GetExternal("building_menu.entry.locked"));
        accept->EnableIcon(false);
    }
    SetButtonInteractable(editButton.Get(), false);
}

void CompanionSelectionUi::SetupButtonsEdit() {
    if (ButtonBuy* accept = acceptButton.Get()) SetButtonInteractable(accept->Button.Get(), false);
}

// Accepts null, so callers can pass the button of an unset handle without a check of their own.
void CompanionSelectionUi::SetButtonInteractable(TolvanButton* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

// One button serves three cases. An owned companion is equipped and the window closes; an
// affordable one is bought without substitution; otherwise a popup asks first, and the window
// stays open unless the player confirms there.
void CompanionSelectionUi::OnSubmit() {
    if (!currentSelection || Game::Me().Get() == nullptr) return;
    if (Game::CompanionStorage().Owns(currentSelection->id)) {
        ModuleSender::SendToServer(protocol::CompanionEquipRequestModule(currentSelection->id));
        Close();
        return;
    }
    if (Game::CanAfford(currentSelection->buyPrice)) {
        // Affordable: the server has nothing to substitute.
        RequestPurchase(false);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<CompanionSelectionUi> self(this);
    // The price is copied into the callback, so setting up the popup does not depend on what is
    // selected by then.
    const Price price = currentSelection->buyPrice;
    ui->OpenElement<ConfirmUpgradePopup>([self, price](ConfirmUpgradePopup& popup) {
        popup.Setup(
            price,
            [self] {
                if (CompanionSelectionUi* window = self.Get()) window->RequestPurchase(true);
            },
            "popup.confirmpurchase.companion.header", "popup.confirmpurchase.companion.text",
            "popup.confirmpurchase.companion.ok", "", "popup.confirmpurchasesubstitution.companion.header",
            "popup.confirmpurchasesubstitution.companion.message",
            "popup.confirmpurchasesubstitution.companion.cancel");
    });
}

// Closes as soon as the request is sent, without waiting for an answer, so the outcome of the
// purchase is not shown here.
void CompanionSelectionUi::RequestPurchase(bool substituteWithRc) {
    if (!currentSelection) return;
    ModuleSender::SendToServer(protocol::CompanionBuyRequestModule(currentSelection->id, substituteWithRc));
    Close();
}

void CompanionSelectionUi::OnEdit() {
    if (engine::InputField* input = editNameInputField.Get()) {
        input->gameObject()->SetActive(true);
        // Set without notifying, so filling in the current name does not count as input from the
        // player.
        if (currentSelection) input->SetTextWithoutNotify(CompanionStorage::GetCompanionName(*currentSelection));
    }
    if (engine::GameObject* bubble = invalidNameBubble.Get()) bubble->SetActive(false);
    if (engine::Text* label = companionNameText.Get()) label->gameObject()->SetActive(false);
    TolvanButton* cancel = cancelButton.Get();
    TolvanButton* accept = acceptButton.Get() != nullptr ? acceptButton.Get()->Button.Get() : nullptr;
    // Both states are saved before the buttons are turned off. Read after that, they would be
    // false, and OnEndEdit would leave the buttons off for good.
    isCancelInteractable = cancel != nullptr && cancel->interactable();
    isAcceptInteractable = accept != nullptr && accept->interactable();
    SetButtonInteractable(cancel, false);
    SetButtonInteractable(accept, false);
    SetButtonInteractable(editButton.Get(), false);
    SetEditIcons(true);
}

void CompanionSelectionUi::SetEditIcons(bool editing) {
    if (engine::GameObject* icon = editIcon.Get()) icon->SetActive(!editing);
    if (engine::GameObject* icon = okIcon.Get()) icon->SetActive(editing);
}

void CompanionSelectionUi::OnEndEdit(const std::string& newName) {
    engine::InputField* input = editNameInputField.Get();
    // The client does not judge the name: the server refuses what breaks its rules.
    if (Game::Me().Get() != nullptr && currentSelection)
        ModuleSender::SendToServer(
            protocol::CompanionRenameRequestModule(currentSelection->id, input != nullptr ? input->text() : newName));
    if (input != nullptr) input->gameObject()->SetActive(false);
    if (engine::Text* label = companionNameText.Get()) {
        label->gameObject()->SetActive(true);
        // Shows the new name before the server has answered; a refusal arrives later through
        // HandleInvalidName, which opens the bubble.
        label->SetText(newName);
    }
    // Restores what OnEdit saved instead of plainly enabling, so a button that was off before the
    // edit stays off.
    SetButtonInteractable(cancelButton.Get(), isCancelInteractable);
    SetButtonInteractable(acceptButton.Get() != nullptr ? acceptButton.Get()->Button.Get() : nullptr,
                          isAcceptInteractable);
    SetEditIcons(false);
    // The tap that ended the edit must not also start the next one.
    StartCoroutine([](engine::Handle<CompanionSelectionUi> self) -> engine::Routine {
        // The handle is passed as a parameter, so it is kept in the coroutine's own frame. A
        // lambda capture would live in the temporary lambda, which is gone by the time this wait
        // ends.
        co_await engine::WaitForEndOfFrame{};
        if (CompanionSelectionUi* window = self.Get()) window->SetButtonInteractable(window->editButton.Get(), true);
    }(engine::Handle<CompanionSelectionUi>(this)));
}

// Hides a bar that spawns while the window is listening; the object stays in place, merely
// inactive.
void CompanionSelectionUi::OnProgressBarSpawned(engine::Handle<InteractionProgressBar> bar) {
    if (InteractionProgressBar* spawned = bar.Get()) spawned->gameObject()->SetActive(false);
}

void CompanionSelectionUi::HandleInvalidName(protocol::SetNameFailedResponseModule::Reason reason) {
    if (engine::GameObject* bubble = invalidNameBubble.Get()) bubble->SetActive(true);
    if (engine::Text* text = invalidNameBubbleText.Get()) text->SetText(Loca::GetExternal(NameFailedKey(reason)));
}

void CompanionSelectionUi::HideUi() {
    // The HUD stays hidden until Close switches it on again.
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false);
}

// Cancel, a scene change, equipping and buying all end here, and more than one can happen, so the
// flag lets just the first through. A second pass would move the currency display and unload the
// scene again.
void CompanionSelectionUi::Close() {
    if (closed) return;
    closed = true;
    // The borrowed display has to move out before the unload; left under the window's elements, it
    // would go down with the scene.
    ReturnCurrencyDisplay();
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    engine::SceneManager::UnloadSceneAsync(SceneName);
}

}  // namespace tolvan
