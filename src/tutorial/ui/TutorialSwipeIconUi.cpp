/*
 * Creates the swipe icon and lets callers change or hide its picture.
 */
#include "tutorial/ui/TutorialSwipeIconUi.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {

void TutorialSwipeIconUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<TutorialSwipeIconUi>("Tolvan.TutorialSwipeIconUi")
            .Base<BaseUi>()
            .Field("iconImage", &TutorialSwipeIconUi::iconImage);
        return true;
    }();
    (void)registered;
}

TutorialSwipeIconUi* TutorialSwipeIconUi::Create() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("TutorialSwipeIconUi: there is no window manager to show the icon in");
        return nullptr;
    }
    TutorialSwipeIconUi* icon = ui->CreateChild<TutorialSwipeIconUi>(TOLVAN_UI_PREFAB(Tutorialements, TutorialSwipeIconUi));
    // The icon starts inactive, so the caller can set its sprite and place before showing it, and
    // has to activate the object itself.
    if (icon != nullptr) icon->gameObject()->SetActive(false);
    return icon;
}

void TutorialSwipeIconUi::SetIcon(const engine::SpriteRef& sprite) {
    if (iconImage) iconImage->SetSprite(sprite);
}

// Switches the image's object and leaves the activation set in Create to the caller. Like SetIcon,
// it does nothing when the template has no image.
void TutorialSwipeIconUi::EnableDescIcon(bool enable) {
    if (iconImage) iconImage->gameObject()->SetActive(enable);
}

}  // namespace tolvan
