/*
 * Drives what a player sees on an animal that is harvested by feeding: the hungry bubble, the
 * sleeping effect and the creature's own feeding states. The Trigger methods and InitObjView read
 * the view's interaction stats or reach the creature, then hand the visuals to ShowHungryBubble
 * and ShowSleepingFx. Those two keep at most one bubble and one effect per director, remembered in
 * handles, so they can be called repeatedly. OnDestroy takes down whatever is still showing.
 */
#include "production/harvesting/AnimalFeedingAnimationDirector.h"

#include <memory>

#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "creatures/creature/AnimalFeedingParameters.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void AnimalFeedingAnimationDirector::RegisterType() {
    // The initialiser of a function-local static runs once, so later calls skip the registration.
    static const bool registered = [] {
        engine::TypeRegistry::Register<AnimalFeedingAnimationDirector>("Tolvan.AnimalFeedingAnimationDirector")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

CreatureBehaviour* AnimalFeedingAnimationDirector::Creature() {
    // Looked up on first use and again whenever the handle tests empty, so a creature that was not
    // there at the first call can still be found.
    if (!creature) creature = gameObject()->GetComponentInChildren<CreatureBehaviour>(true);
    return creature.Get();
}

HarvestableObjView* AnimalFeedingAnimationDirector::View() {
    if (!view) view = gameObject()->GetComponent<HarvestableObjView>();
    return view.Get();
}

void AnimalFeedingAnimationDirector::InitObjView(HarvestableObjView* objView) {
    view = objView;
    // With no interactions left, or no view, this takes the hide path, which changes nothing when
    // no bubble is up.
    ShowHungryBubble(objView != nullptr && objView->Stats()->RemainingInteractions > 0);
}

void AnimalFeedingAnimationDirector::ShowHungryBubble(bool isHungry) {
    HarvestableObjView* animal = View();
    const HarvestableObjDesc* desc = animal != nullptr ? animal->HarvestDesc() : nullptr;
    // The check precedes the branch on isHungry, so a hide request for an object without
    // ingredients also ends here with the error. The ingredients.front() call below relies on it.
    if (desc == nullptr || !desc->HasIngredients()) {
        engine::Debug::LogError("Can't spawn hungry bubble. Ingredients for " +
                                (desc != nullptr ? desc->descName() : gameObject()->name()) + " not set!");
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (isHungry) {
        // A bubble that is already up is kept, so repeated show requests do not stack bubbles.
        if (activeHungryBubble || ui == nullptr) return;
        FrontEnd* frontEnd = FrontEnd::Instance();
        const auto food = frontEnd != nullptr ? frontEnd->DesignDB().GetById(desc->ingredients.front().descId) : nullptr;
        bool generated = false;
        // Only the first ingredient is pictured. If its record is not found the icon stays empty,
        // but the bubble is still spawned.
        const engine::SpriteRef icon =
            food != nullptr ? RecordExtensionMethods::GetIcon(food.get(), generated, HungryIconSize, HungryIconSize)
                            : engine::SpriteRef{};
        activeHungryBubble = ui->BubbleManager().SpawnSimpleBubble(animal, icon);
    } else if (BubbleUi* bubble = activeHungryBubble.Get()) {
        if (ui != nullptr) ui->BubbleManager().DespawnAndDestroyBubble(bubble);
        activeHungryBubble = nullptr;
    }
}

void AnimalFeedingAnimationDirector::ShowSleepingFx(bool show) {
    if (!show) {
        if (engine::GameObject* fx = activeSleepingFx.Get()) engine::Object::Destroy(fx);
        // Clearing the handle lets a later show request instantiate a new effect.
        activeSleepingFx = nullptr;
        return;
    }
    if (activeSleepingFx) return;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto fxPrefabs = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
    if (fxPrefabs == nullptr || fxPrefabs->AnimalSleepFx.empty()) return;
    // The position set below is local to the parent, so a calculated height of 1.5 puts the effect
    // at (0, 1.5, 0).
    engine::GameObject* fx = fxPrefabs->AnimalSleepFx.Instantiate(transform());
    if (fx == nullptr) return;
    // Above the sleeper's head, whatever its size.
    fx->transform()->SetLocalPosition(
        engine::Vector3(0.0f, GameObjectUtils::CalculateObjectHeight(gameObject()), 0.0f));
    activeSleepingFx = fx;
}

void AnimalFeedingAnimationDirector::TriggerRegrow() {
    // Only the creature is told here. The bubble and the sleeping effect have their own public
    // switches, which this method leaves alone.
    if (CreatureBehaviour* animal = Creature()) animal->SetToHungry();
}

// Goes straight to the fed look without playing a feeding. Unlike TriggerFinishHarvesting it does
// not consult the remaining interactions.
void AnimalFeedingAnimationDirector::TriggerDepleteImmediately() {
    engine::Debug::Log("TriggerDepleteImmediately");
    if (CreatureBehaviour* animal = Creature()) animal->SetToSatisfiedAfterFeeding();
    ShowSleepingFx(true);
    ShowHungryBubble(false);
}

void AnimalFeedingAnimationDirector::TriggerFinishHarvesting() {
    HarvestableObjView* animal = View();
    // While interactions remain the animal stays awake with its bubble. Only a count of exactly 0
    // puts it to sleep.
    if (animal == nullptr || animal->Stats()->RemainingInteractions != 0) return;
    ShowSleepingFx(true);
    ShowHungryBubble(false);
}

void AnimalFeedingAnimationDirector::TriggerInteractionProcessAnim() {
    HarvestableObjView* animal = View();
    CreatureBehaviour* fed = Creature();
    if (animal == nullptr || fed == nullptr) return;
    // With 2 interactions remaining the first parameter is false, with 1 or 0 it is true. The
    // duration is cast to float before the division, so a HarvestDuration of 2500 is passed as 2.5
    // and not cut to 2.
    const InteractionStats& stats = *animal->Stats();
    // The last feeding the animal can take leaves it full.
    fed->FeedAnimal(AnimalFeedingParameters{stats.RemainingInteractions < 2,
                                            static_cast<float>(stats.HarvestDuration) / 1000.0f});
}

void AnimalFeedingAnimationDirector::OnDestroy() {
    ShowSleepingFx(false);
    // The bubble belongs to the UI's bubble manager and not to this object, so it has to be
    // removed explicitly.
    if (BubbleUi* bubble = activeHungryBubble.Get()) {
        if (UiManager* ui = Game::UI().Get()) ui->BubbleManager().DestroyBubble(bubble);
    }
}

}  // namespace tolvan
