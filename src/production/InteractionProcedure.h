#pragma once

// Times the work of farmers on one harvestable object while they interact with it; sits on
// the object's scene object for that time. The local farmer stands still meanwhile, sees
// the progress bar and hears the loop sound; when the time is up the procedure goes, and if
// the local farmer was among the farmers the object's next state is predicted until the
// server's update confirms or corrects it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "production/InteractionStats.h"

namespace tolvan {

namespace engine {
class AudioSource;
}

class FarmerView;
class IHarvestable;
struct InteractionCompletedEvent;

class InteractionProcedure : public engine::Component {
public:
    // Registers "Tolvan.InteractionProcedure" (once).
    static void RegisterType();

    // The harvested object; a destroyed one reads as none.
    engine::Handle<engine::Component> interactiveObj;
    // Server milliseconds at which the interaction started.
    int64_t startTimeMs = 0;
    std::vector<engine::Handle<FarmerView>> Farmers;
    // The bar over the object while the local farmer works; none otherwise.
    engine::Handle<engine::Component> interactionProgressBar;
    engine::Handle<engine::AudioSource> loopingHarvestSound;
    // The progress the bar shows; the object's own stats take the same value.
    InteractionStats Stats;

    // Creates the progress bar over the object for this procedure; the user interface
    // installs it, and without it no bar is shown.
    static std::function<engine::Component*(InteractionProcedure&)>& ProgressBarSpawner();
    // Lets a bar go with its end animation.
    static std::function<void(engine::Component&)>& ProgressBarRemover();

    // Binds the procedure to the object it times.
    void Init(engine::Component* object);
    IHarvestable* InteractiveObject() const;

    // The farmers start at once: the in-process look, for the local farmer the stop, the bar
    // and the loop sound, and the clock from the current server time.
    void StartInteraction(const std::vector<FarmerView*>& farmers);
    void Update() override;
    // Frees the local farmer, lets the bar go gracefully, stops the sound, ends every
    // farmer's interaction, and destroys the component.
    void DestroyProcedure();
    bool IsLocalPlayerHarvesting() const;
    // The own farmer among the harvesters; empty when it is not one of them.
    engine::Handle<FarmerView> LocalFarmer() const;
    // The object's energy and remaining interactions after the local farmer's harvest, as
    // the server will work them out; the player's own energy is the server's to send.
    void PredictInteractionDone();
    // The server's update of the object can arrive before this procedure's own clock runs
    // out; the local farmer's interaction is then done all the same, and what the object
    // does when it is done (its critters, say) must still show.
    void CompleteFromServer();

private:
    // The object and the local farmer that finished working it; the bus hears of it.
    InteractionCompletedEvent CompletedEvent() const;
    static void PostCompleted(const InteractionCompletedEvent& completed);
    void SpawnProgressBar();
    void StartLoopSound();
    // Only a started procedure keeps time.
    bool started = false;
    bool destroyed = false;
};

}  // namespace tolvan
