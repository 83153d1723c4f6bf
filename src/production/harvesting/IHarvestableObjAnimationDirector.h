#pragma once

// What a harvestable object tells the component that animates it: the object does not
// animate itself, its content decides how tool hits, depletion and regrowth look.

namespace tolvan {

class HarvestableObjView;

class IHarvestableObjAnimationDirector {
public:
    virtual ~IHarvestableObjAnimationDirector() = default;
    virtual void InitObjView(HarvestableObjView* view) = 0;
    virtual void TriggerToolHit() = 0;
    virtual void TriggerRegrow() = 0;
    virtual void TriggerDepleteImmediately() = 0;
    virtual void TriggerFinishHarvesting() = 0;
    virtual void TriggerInteractionProcessAnim() = 0;
};

}  // namespace tolvan
