#pragma once

// The companion selection window, the content of the full-screen UI scene "AnimalUI": the
// player looks at a companion, and equips, buys or renames it. Every change is a request;
// what the server answers reaches the companion storage, which this window does not follow.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class ButtonBuy;
class CompanionDesc;
class Price;
class TolvanButton;

class CompanionSelectionUi : public BaseUi {
public:
    static constexpr const char* SceneName = "AnimalUI";

    // Set in the window's template.
    std::string UISceneName;
    engine::Handle<engine::Text> companionNameText;
    engine::Handle<ButtonBuy> acceptButton;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> editButton;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<engine::InputField> editNameInputField;
    engine::Handle<engine::GameObject> invalidNameBubble;
    engine::Handle<engine::Text> invalidNameBubbleText;

    void Start() override;

    void SelectCompanion(std::shared_ptr<const CompanionDesc> desc);
    void SetupButtons(bool isOwned, bool isUnlocked, const Price& purchasePrice);
    void SetupButtonsEquip();
    void SetupButtonsPurchase(const Price& purchasePrice);
    void SetupButtonsLocked();
    void SetupButtonsEdit();

    void OnSubmit();
    // The substituted purchase, confirmed in the purchase popup, lets the server take premium
    // currency for what is missing.
    void RequestPurchase(bool substituteWithRc = true);
    void OnEdit();
    void OnEndEdit(const std::string& newName);
    void HandleInvalidName(protocol::SetNameFailedResponseModule::Reason reason);
    void OnCancel() { Close(); }
    void HandleSceneChanged() { Close(); }
    void Close();
    void HideUi();

    const CompanionDesc* CurrentSelection() const { return currentSelection.get(); }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetButtonInteractable(TolvanButton* button, bool interactable);

    std::shared_ptr<const CompanionDesc> currentSelection;
    bool isCancelInteractable = true;
    bool isAcceptInteractable = true;
    bool closed = false;
};

}  // namespace tolvan
