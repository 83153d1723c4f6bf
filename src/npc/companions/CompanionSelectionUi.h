#pragma once

// The companion selection window, the content of the full-screen UI scene "AnimalUI": the
// player looks at a companion, and equips, buys or renames it. Every change is a request;
// what the server answers reaches the companion storage, which this window does not follow.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Animator;
class GameObject;
class InputField;
class Text;
class ToggleGroup;
class Transform;
}  // namespace engine

class AnimalHouseDataModel;
class ButtonBuy;
class CompanionDesc;
class EquipmentItemUi;
class InteractionProgressBar;
class PanelRotation;
class PopupHeader;
class Price;
class TolvanButton;
class TooltipUi;

class CompanionSelectionUi : public BaseUi {
public:
    static constexpr const char* SceneName = "AnimalUI";
    // The render layer of the preview and of its change effect.
    static constexpr int PreviewLayer = 13;
    static constexpr float TileDelaySeconds = 0.1f;
    static constexpr float ChangeFxSeconds = 3.0f;

    // Set in the window's template.
    std::string UISceneName;
    engine::Handle<engine::GameObject> dynamicElements;
    engine::Handle<engine::Transform> itemPanel;
    engine::Handle<EquipmentItemUi> itemTemplate;
    engine::Handle<engine::Transform> companionRoot;
    engine::Handle<PanelRotation> rotator;
    engine::Template changeCompanionFx;
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::GameObject> editIcon;
    engine::Handle<engine::GameObject> okIcon;
    engine::Handle<engine::Animator> rightPanelAnimator;
    AudioEventPtr customMusic;
    engine::Handle<TooltipUi> tooltip;
    engine::Handle<engine::Text> companionNameText;
    engine::Handle<ButtonBuy> acceptButton;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> editButton;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<engine::InputField> editNameInputField;
    engine::Handle<engine::GameObject> invalidNameBubble;
    engine::Handle<engine::Text> invalidNameBubbleText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectCompanion(std::shared_ptr<const CompanionDesc> desc);
    void SetupButtons(bool isOwned, bool isUnlocked, const Price& purchasePrice);
    void SetupButtonsEquip();
    void SetupButtonsPurchase(const Price& purchasePrice);
    void SetupButtonsLocked();
    void SetupButtonsEdit();
    void UpdateCompanionModel(const CompanionDesc& desc);
    EquipmentItemUi* CreateUIItem(std::shared_ptr<const CompanionDesc> desc, bool preSelected,
                                  engine::ToggleGroup* group, std::function<void()> onSelected);
    void OpenTooltip(EquipmentItemUi& tile, const CompanionDesc& desc);
    void PlayDressChangeEffect();
    void OnProgressBarSpawned(engine::Handle<InteractionProgressBar> bar);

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
    engine::GameObject* Preview() const { return companion.Get(); }
    int CurrencyUiHudSiblingIndex() const { return currencyUiHudSiblingIndex; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetButtonInteractable(TolvanButton* button, bool interactable);
    void SetEditIcons(bool editing);
    void BorrowCurrencyDisplay();
    void ReturnCurrencyDisplay();
    engine::Routine FillList();

    std::shared_ptr<AnimalHouseDataModel> myDataModel;
    std::shared_ptr<const CompanionDesc> currentSelection;
    engine::Handle<engine::GameObject> companion;
    int currencyUiHudSiblingIndex = -1;
    bool isCancelInteractable = true;
    bool isAcceptInteractable = true;
    bool closed = false;
};

}  // namespace tolvan
