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
#include "npc/CompanionStorage.h"
#include "npc/records/CompanionDesc.h"
#include "protocol/CompanionBuyRequestModule.h"
#include "protocol/CompanionEquipRequestModule.h"
#include "protocol/CompanionRenameRequestModule.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/ButtonBuy.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

std::string NameFailedKey(protocol::SetNameFailedResponseModule::Reason reason) {
    using Reason = protocol::SetNameFailedResponseModule::Reason;
    switch (reason) {
        case Reason::TOO_SHORT: return "customization.companion.name.too_short";
        case Reason::TOO_LONG: return "customization.companion.name.too_long";
        default: return "customization.companion.name.invalid";
    }
}

}  // namespace

void CompanionSelectionUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &CompanionSelectionUi::HandleSceneChanged);
    Game::EventBus().Listen<TolvanEvent::NameSetInvalid>(this, &CompanionSelectionUi::HandleInvalidName);
}

void CompanionSelectionUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &CompanionSelectionUi::HandleSceneChanged);
    Game::EventBus().Unlisten<TolvanEvent::NameSetInvalid>(this, &CompanionSelectionUi::HandleInvalidName);
}

void CompanionSelectionUi::Start() {
    const CompanionStorage& storage = Game::CompanionStorage();
    DesignDB* db = GetDesignDb();
    std::shared_ptr<const CompanionDesc> first;
    if (db != nullptr) {
        first = storage.EquippedCompanionDescId() > 0 ? db->GetById<CompanionDesc>(storage.EquippedCompanionDescId())
                                                      : db->InitialCompanionDesc();
    }
    if (first) SelectCompanion(first);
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
    currentSelection = std::move(desc);
    if (engine::Text* label = companionNameText.Get())
        label->SetText(CompanionStorage::GetCompanionName(*currentSelection));
    const bool isUnlocked = Game::IsUnlocked(currentSelection->id);
    const bool isOwned = Game::CompanionStorage().Owns(currentSelection->id);
    SetupButtons(isOwned, isUnlocked, currentSelection->buyPrice);
}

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

void CompanionSelectionUi::SetButtonInteractable(TolvanButton* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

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
    engine::Debug::LogWarning("CompanionSelectionUi: the player cannot afford companion " +
                              std::to_string(currentSelection->id));
}

void CompanionSelectionUi::RequestPurchase(bool substituteWithRc) {
    if (!currentSelection) return;
    ModuleSender::SendToServer(protocol::CompanionBuyRequestModule(currentSelection->id, substituteWithRc));
    Close();
}

void CompanionSelectionUi::OnEdit() {
    if (engine::InputField* input = editNameInputField.Get()) {
        input->gameObject()->SetActive(true);
        if (currentSelection) input->SetTextWithoutNotify(CompanionStorage::GetCompanionName(*currentSelection));
    }
    if (engine::GameObject* bubble = invalidNameBubble.Get()) bubble->SetActive(false);
    if (engine::Text* label = companionNameText.Get()) label->gameObject()->SetActive(false);
    TolvanButton* cancel = cancelButton.Get();
    TolvanButton* accept = acceptButton.Get() != nullptr ? acceptButton.Get()->Button.Get() : nullptr;
    isCancelInteractable = cancel != nullptr && cancel->interactable();
    isAcceptInteractable = accept != nullptr && accept->interactable();
    SetButtonInteractable(cancel, false);
    SetButtonInteractable(accept, false);
    SetButtonInteractable(editButton.Get(), false);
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
        label->SetText(newName);
    }
    SetButtonInteractable(cancelButton.Get(), isCancelInteractable);
    SetButtonInteractable(acceptButton.Get() != nullptr ? acceptButton.Get()->Button.Get() : nullptr,
                          isAcceptInteractable);
    SetButtonInteractable(editButton.Get(), true);
}

void CompanionSelectionUi::HandleInvalidName(protocol::SetNameFailedResponseModule::Reason reason) {
    if (engine::GameObject* bubble = invalidNameBubble.Get()) bubble->SetActive(true);
    if (engine::Text* text = invalidNameBubbleText.Get()) text->SetText(Loca::GetExternal(NameFailedKey(reason)));
}

void CompanionSelectionUi::HideUi() {
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false);
}

void CompanionSelectionUi::Close() {
    if (closed) return;
    closed = true;
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    engine::SceneManager::UnloadSceneAsync(SceneName);
}

}  // namespace tolvan
