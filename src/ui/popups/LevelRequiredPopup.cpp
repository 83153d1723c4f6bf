/*
 * Opens a notice with three finished texts and reports back when it has closed. Show is the entry
 * point: it asks the window manager for the popup, fills it through Setup and ties the caller's
 * callback to the closing.
 */
#include "ui/popups/LevelRequiredPopup.h"

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void LevelRequiredPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<LevelRequiredPopup>("Tolvan.LevelRequiredPopup")
            .Base<BasePopup>()
            .Field("buildingNameText", &LevelRequiredPopup::buildingNameText)
            .Field("requiredLevelText", &LevelRequiredPopup::requiredLevelText)
            .Field("mainText", &LevelRequiredPopup::mainText)
            .Field("closeButton", &LevelRequiredPopup::closeButton);
        return true;
    }();
    (void)registered;
}

void LevelRequiredPopup::OnCreate() {
    BasePopup::OnCreate();
    // The hash is set just when there is an animator to use it.
    if (animator) showParameterBoolNameHash = AnimHashes::Show;
    if (closeButton)
        closeButton->AddListener([self = engine::Handle<LevelRequiredPopup>(this)] {
            if (LevelRequiredPopup* popup = self.Get()) popup->Close();
        });
}

// A text widget missing from the template is skipped, and the others are still filled.
void LevelRequiredPopup::Setup(const std::string& buildingName, const std::string& requiredLevel,
                               const std::string& mainMessage) {
    if (buildingNameText) buildingNameText->SetText(buildingName);
    if (requiredLevelText) requiredLevelText->SetText(requiredLevel);
    if (mainText) mainText->SetText(mainMessage);
}

bool LevelRequiredPopup::Show(const std::string& buildingName, const std::string& requiredLevel,
                              const std::string& mainMessage, std::function<void()> closed) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return false;
    // The lambda captures the texts by reference, so it relies on being run before OpenElement
    // returns.
    LevelRequiredPopup* popup = ui->OpenElement<LevelRequiredPopup>(
        [&](LevelRequiredPopup& opened) { opened.Setup(buildingName, requiredLevel, mainMessage); });
    // On a false result `closed` is not kept and will not run; a caller that waits for it has to
    // go on by itself.
    if (popup == nullptr) return false;
    // Subscribed for one closing, so a later showing of the same popup does not repeat the
    // callback. An empty function is allowed.
    popup->OnFullyClosed.SubscribeOnce([closed = std::move(closed)](BaseUiElement*) {
        if (closed) closed();
    });
    return true;
}

}  // namespace tolvan
