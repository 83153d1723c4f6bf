#pragma once

// A dispatcher that hands each module on after a random delay in [delayMin, delayMax]
// seconds, in order; for trying the client on a bad network. The client never makes one.

#include "engine/scene/Handle.h"
#include "net/time/ActionDelayer.h"
#include "net/dispatch/TolvanDispatcher.h"

namespace tolvan {

class TolvanDispatcherLaggy : public TolvanDispatcher {
public:
    TolvanDispatcherLaggy(float delayMin, float delayMax);
    ~TolvanDispatcherLaggy() override;

    void Dispatch(ModulePtr module) override;

    float delayMin;
    float delayMax;

private:
    engine::Handle<ActionDelayer> actionDelayer;
};

}  // namespace tolvan
