// The placement widget: the handler's four buttons and its cost display. Confirm, cancel and
// stash act a moment after the tap, so the tap's own release never reaches the grid; a
// scene change in between drops the action.

#include "buildings/placement/PlacementHandler.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// An empty or dead handle is ignored, which lets a handler without a widget run the same code.
void SetShown(const engine::Handle<TolvanButton>& button, bool shown) {
    if (TolvanButton* live = button.Get()) live->gameObject()->SetActive(shown);
}

// The price text decides visibility for both icon and text, so an empty string hides the whole
// part.
void ShowPart(engine::Image* image, TolvanText* text, const engine::SpriteRef& icon, const std::string& price) {
    if (image != nullptr) {
        image->SetSprite(icon);
        image->gameObject()->SetActive(!price.empty());
    }
    if (text != nullptr) {
        text->SetText(price);
        text->gameObject()->SetActive(!price.empty());
    }
}

}  // namespace

void PlacementHandler::OnCreate() {
    BaseUiElement::OnCreate();
    // Without a front end the config keeps its default values.
    if (FrontEnd* frontEnd = FrontEnd::Instance()) placementConfig = frontEnd->VisualDB().BuildingPlacementConfig;
    // The listeners hold a handle instead of `this`, so a tap that arrives after the handler was
    // destroyed does nothing.
    const engine::Handle<PlacementHandler> self(this);
    const auto delayed = [self](void (PlacementHandler::*action)()) {
        return [self, action] {
            if (PlacementHandler* handler = self.Get()) handler->RunAfterTap(action);
        };
    };
    if (stashButton) stashButton->AddListener(delayed(&PlacementHandler::OnStashClicked));
    if (cancelButton) cancelButton->AddListener(delayed(&PlacementHandler::OnCancelClicked));
    if (confirmButton) confirmButton->AddListener(delayed(&PlacementHandler::ConfirmPlacement));
    // Switching the variant keeps the mode open, so it runs straight from the tap without the
    // delay.
    if (changeVariantButton)
        changeVariantButton->AddListener([self] {
            if (PlacementHandler* handler = self.Get()) handler->ChangeBuildingVariant();
        });
}

void PlacementHandler::RunAfterTap(void (PlacementHandler::*action)()) {
    const engine::Handle<PlacementHandler> self(this);
    // The handle is looked up again when the delay ends, because the handler may be destroyed
    // while the action waits.
    const auto run = [self, action] {
        if (PlacementHandler* handler = self.Get()) (handler->*action)();
    };
    // With no UI manager there is nothing to time the delay, so the action runs at once.
    if (UiManager* ui = Game::UI().Get()) ui->AddTimeDelayedAction(run, ButtonActionDelay, true);
    else run();
}

void PlacementHandler::Update() { SyncWidget(); }

// Copies the mode's flags onto the widget on each update, so other methods only set fields and
// need not touch the buttons.
void PlacementHandler::SyncWidget() {
    if (PlacementWidget) PlacementWidget->SetActive(IsShown);
    SetShown(stashButton, stashShown);
    SetShown(changeVariantButton, changeVariantShown);
    SetShown(confirmButton, confirmShown);
    // Cancel has no flag of its own: it is shown as long as either mode is on.
    SetShown(cancelButton, IsPlacingOrMoving());
    // Moving costs nothing, so move mode hides the cost even if costShown is set.
    if (costWidget) costWidget->SetActive(costShown && !isInMovementMode);
    ShowPart(costOneImage.Get(), costOneText.Get(), costOneIcon, costOnePrice);
    ShowPart(costTwoImage.Get(), costTwoText.Get(), costTwoIcon, costTwoPrice);
}

}  // namespace tolvan
