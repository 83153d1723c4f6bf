/*
 * Maps the flags set on a step to opener functions that other features install. The openers are
 * shared by all steps of this type, while the flags belong to the single step. Four flags act when
 * the step is activated; the one for the game-loop overview acts when the add-on deactivates its
 * steps.
 */
#include "tutorial/OpenUiAddonElement.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// An empty `std::function` throws when called, so the missing opener is caught here and logged
// with the step as context. The step then carries on as if the window had been opened.
void Run(const OpenUiAddonElement::Opener& opener, const char* what, const engine::Object* context) {
    if (!opener) {
        engine::Debug::LogError(std::string("OpenUiAddonElement: nothing opens the ") + what, context);
        return;
    }
    opener();
}

}  // namespace

void OpenUiAddonElement::RegisterType() {
    static const bool registered = [] {
        // The base type is registered first because `.Base` below refers to it; its own guard
        // makes the repeated call harmless.
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<OpenUiAddonElement>("Tolvan.OpenUiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("openCharacterCreation", &OpenUiAddonElement::openCharacterCreation)
            .Field("openWorldMapGifting", &OpenUiAddonElement::openWorldMapGifting)
            .Field("openQuestLogGifting", &OpenUiAddonElement::openQuestLogGifting)
            .Field("openGameLoopOverview", &OpenUiAddonElement::openGameLoopOverview)
            .Field("openDogReceivedPopup", &OpenUiAddonElement::openDogReceivedPopup);
        return true;
    }();
    (void)registered;
}

// Returns a reference so that the owning feature can assign its function. The static inside is
// created on first use, so an installer does not depend on the initialisation order of other
// source files.
OpenUiAddonElement::Opener& OpenUiAddonElement::CharacterCreationOpener() {
    static Opener opener;
    return opener;
}

OpenUiAddonElement::Opener& OpenUiAddonElement::WorldMapGiftingOpener() {
    static Opener opener;
    return opener;
}

OpenUiAddonElement::Opener& OpenUiAddonElement::QuestLogGiftingOpener() {
    static Opener opener;
    return opener;
}

OpenUiAddonElement::Opener& OpenUiAddonElement::DogReceivedPopupOpener() {
    static Opener opener;
    return opener;
}

OpenUiAddonElement::Opener& OpenUiAddonElement::GameLoopOverviewOpener() {
    static Opener opener;
    return opener;
}

void OpenUiAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The flags are independent: a step with several set runs each opener in this order, in the
    // same call. `IsFinished` is not overridden, so the tutorial does not wait for a window to
    // close.
    if (openCharacterCreation) Run(CharacterCreationOpener(), "character creation", this);
    if (openWorldMapGifting) Run(WorldMapGiftingOpener(), "world-map gifting window", this);
    if (openQuestLogGifting) Run(QuestLogGiftingOpener(), "quest-log gifting window", this);
    if (openDogReceivedPopup) Run(DogReceivedPopupOpener(), "companion popup", this);
}

void OpenUiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The overview follows the tutorial that led up to it, and only a tutorial that ran.
    if (IsActive() && openGameLoopOverview) Run(GameLoopOverviewOpener(), "game-loop overview", this);
    // Clears the active flag, so it has to follow the check above: called first, it would keep the
    // overview from ever opening. It also keeps a second deactivation from opening the overview
    // again.
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
