#pragma once

// The director of an animal that is "harvested" by feeding it: while it can still be fed it
// shows a bubble of what it eats, a feeding plays the creature's feeding, and once it has
// had its fill it falls asleep until it grows hungry again.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "production/harvesting/IHarvestableObjAnimationDirector.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class BubbleUi;
class CreatureBehaviour;

class AnimalFeedingAnimationDirector : public engine::Component, public IHarvestableObjAnimationDirector {
public:
    static constexpr int HungryIconSize = 30;

    // Registers "Tolvan.AnimalFeedingAnimationDirector" (once).
    static void RegisterType();

    void InitObjView(HarvestableObjView* view) override;
    void TriggerToolHit() override {}
    void TriggerRegrow() override;
    void TriggerDepleteImmediately() override;
    void TriggerFinishHarvesting() override;
    void TriggerInteractionProcessAnim() override;

    void ShowHungryBubble(bool isHungry);
    void ShowSleepingFx(bool show);

    BubbleUi* HungryBubble() const { return activeHungryBubble.Get(); }
    engine::GameObject* SleepingFx() const { return activeSleepingFx.Get(); }

    void OnDestroy() override;

private:
    CreatureBehaviour* Creature();
    HarvestableObjView* View();

    engine::Handle<CreatureBehaviour> creature;
    engine::Handle<HarvestableObjView> view;
    engine::Handle<engine::GameObject> activeSleepingFx;
    engine::Handle<BubbleUi> activeHungryBubble;
};

}  // namespace tolvan
