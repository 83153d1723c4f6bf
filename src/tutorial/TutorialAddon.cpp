/*
 * Collects the steps in `Awake` and drives them from `Update`, with
 * `lastActivatedAddonElementIndex` as the cursor: activation moves it up, a rewind moves it down
 * and lets `Update` climb again. Quest and context tutorials share this code and differ only in
 * `questDesc`, which has to be set before the first `Update`. Each way of ending passes through
 * `DestroyTutorialAddon`, which does its work once. `subscribed` and `registered` record what is
 * still to be undone.
 */
#include "tutorial/TutorialAddon.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/TutorialManager.h"

namespace tolvan {

void TutorialAddon::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TutorialAddon>("Tolvan.TutorialAddon");
        return true;
    }();
    (void)registered;
}

void TutorialAddon::Awake() {
    isDestroyed = false;
    tutorialAddonElements.clear();
    for (TutorialAddonElement* element : gameObject()->GetComponents<TutorialAddonElement>())
        tutorialAddonElements.emplace_back(element);
    // -1 means that no step has been activated yet, so the first advance goes to index 0.
    lastActivatedAddonElementIndex = -1;
    // Taken once, here: the flag keeps telling how the add-on started even after the scene sync
    // has completed.
    wasActiveBeforeSceneSync = !Game::IsSceneSyncCompleted().IsTrue();
    // Keeps the manager's answer, so that an add-on it refused does not later ask to be removed
    // from the list.
    registered = Game::TutorialManager().AddAddon(*this);
    Game::EventBus().Listen<TolvanEvent::TutorialRemoved>(this, &TutorialAddon::HandleTutorialQuestRemoved);
    subscribed = true;
}

bool TutorialAddon::ShouldActivateNextAddonElement() const {
    const int n = static_cast<int>(tutorialAddonElements.size());
    const int i = lastActivatedAddonElementIndex;
    // Covers the last step and the empty list alike: with three steps it stops at index 2, and
    // with none -1 >= -1 holds, so nothing is activated.
    if (i >= n - 1) return false;
    if (i < 0) return true;
    const TutorialAddonElement* current = tutorialAddonElements[static_cast<std::size_t>(i)].Get();
    // A step destroyed from outside holds nothing back.
    return current == nullptr || current->IsFinished();
}

void TutorialAddon::Update() {
    if (isDestroyed || advancing) return;
    advancing = true;
    // Steps that are finished at once are all activated in this one pass; the loop stops at the
    // first that has to wait. `isDestroyed` is tested on each round because activating a step may
    // end the add-on.
    while (!isDestroyed && ShouldActivateNextAddonElement()) {
        // Moved before the activation, so that code called from the step already sees it as the
        // current one.
        ++lastActivatedAddonElementIndex;
        if (TutorialAddonElement* element =
                tutorialAddonElements[static_cast<std::size_t>(lastActivatedAddonElementIndex)].Get())
            element->OnElementActivated(*this);
    }
    advancing = false;
    // With a quest set, finished steps do not end the add-on; it stays until
    // `HandleTutorialQuestRemoved` hears of its quest.
    if (isDestroyed || questDesc) return;
    const int n = static_cast<int>(tutorialAddonElements.size());
    if (lastActivatedAddonElementIndex + 1 < n) return;
    // Without steps there is nothing to wait for: a context tutorial ends at once.
    const TutorialAddonElement* last =
        n > 0 ? tutorialAddonElements[static_cast<std::size_t>(lastActivatedAddonElementIndex)].Get() : nullptr;
    if (last == nullptr || last->IsFinished()) DestroyTutorialAddon(true);
}

void TutorialAddon::ResetToPreviousAddonElement(TutorialAddonElement& target) {
    // Only steps up to the cursor count as activated, so a later step or one of another add-on is
    // refused before anything is reset.
    bool known = false;
    for (int k = 0; k <= lastActivatedAddonElementIndex && !known; ++k)
        known = tutorialAddonElements[static_cast<std::size_t>(k)].Get() == &target;
    if (!known) {
        // Rewinding past the first step would leave the index below every step.
        engine::Debug::LogError(
            "TutorialAddon - ResetToPreviousAddonElement: the element was not activated yet: " + target.name(), this);
        return;
    }
    // Example: with the cursor at 3 and the target at index 1, steps 3, 2 and 1 are reset and the
    // cursor ends at 0. `Update` then activates step 1 again if step 0 is finished.
    while (lastActivatedAddonElementIndex >= 0) {
        TutorialAddonElement* element =
            tutorialAddonElements[static_cast<std::size_t>(lastActivatedAddonElementIndex)].Get();
        --lastActivatedAddonElementIndex;
        if (element == nullptr) continue;
        ResetOne(*element);
        if (element == &target) break;
    }
    // When the rewind was asked for during an activation, this returns at once because `advancing`
    // is set, and the loop already running continues from the lowered cursor.
    Update();
}

void TutorialAddon::ResetOne(TutorialAddonElement& element) {
    // Only the refusal to be rewound is caught; any other exception from a step's reset passes
    // through to the caller.
    try {
        element.Reset();
    } catch (const TutorialResetNotImplemented& error) {
        // Template data asked to rewind over a step that cannot be rewound: the rewind goes on
        // without it rather than ending the delivery of whatever event asked for it.
        engine::Debug::LogError(std::string(error.what()) + " " + element.name(), &element);
    }
}

void TutorialAddon::DeactivateAll() {
    // A copy: a step's undo may destroy objects, never the list.
    const auto elements = tutorialAddonElements;
    for (const auto& handle : elements)
        if (TutorialAddonElement* element = handle.Get()) element->OnElementDeactivated(*this);
}

void TutorialAddon::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    Game::EventBus().Unlisten<TolvanEvent::TutorialRemoved>(this, &TutorialAddon::HandleTutorialQuestRemoved);
}

void TutorialAddon::DestroyTutorialAddon(bool destroyObject) {
    if (isDestroyed) return;
    // Set before the steps are undone: a step that calls `Update` or this method from its undo
    // then returns at once instead of starting over.
    isDestroyed = true;
    DeactivateAll();
    Unsubscribe();
    // Without the flag the object is already being destroyed, and `OnDestroy` takes care of the
    // registration itself.
    if (!destroyObject) return;
    if (registered) Game::TutorialManager().RemoveAddon(*this);
    registered = false;
    engine::Object::Destroy(gameObject());
}

void TutorialAddon::HandleTutorialQuestRemoved(const int32_t& questDescId) {
    // All add-ons hear of each removed quest, so the id picks out the right one. A context
    // tutorial has no quest and ignores the event.
    if (!questDesc || questDesc->id != questDescId || gameObject() == nullptr) return;
    DeactivateAll();
    DestroyTutorialAddon(true);
}

void TutorialAddon::OnDestroy() {
    // After a normal end this does nothing, since `isDestroyed` is set, and `registered` is
    // already false. The rest matters when the object goes away by other means, such as a scene
    // change.
    DestroyTutorialAddon(false);
    // Destroyed from outside, it must not stay counted as a running tutorial.
    if (registered) Game::TutorialManager().RemoveAddon(*this);
    registered = false;
}

}  // namespace tolvan
