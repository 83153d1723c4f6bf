// The steps of the interaction procedure that reach the farmers, the player's energy and the
// user interface; the procedure's declaration stays beside the storage so that the progress
// bar can read it.

#include <algorithm>
#include <cmath>
#include <string>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/InteractionCompletedEvent.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Energy.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "production/IHarvestable.h"
#include "production/InteractionProcedure.h"

namespace tolvan {

// Call this before Update can do anything, because Update returns until started is set. Null
// farmers are left out of Farmers. The object's animation runs whoever works, whereas the movement
// lock, bar, sound and notice belong to the local farmer.
void InteractionProcedure::StartInteraction(const std::vector<FarmerView*>& farmers) {
    Farmers.clear();
    for (FarmerView* farmer : farmers)
        if (farmer != nullptr) Farmers.emplace_back(farmer);
    IHarvestable* object = InteractiveObject();
    if (object != nullptr) object->TriggerInteractionProcessAnim();
    for (FarmerView* farmer : farmers) {
        if (farmer == nullptr || !farmer->IsMe()) continue;
        farmer->StopAndIgnoreMovement();
        SpawnProgressBar();
        StartLoopSound();
        const InteractionStats* stats = object != nullptr ? object->Stats() : nullptr;
        engine::UiPresenter::Notice("world: the farmer harvests " + gameObject()->name() + " for " +
                                    std::to_string(stats != nullptr ? stats->HarvestDuration : 0) + " ms");
    }
    // The start is taken from server time, the same clock Update measures the duration against.
    startTimeMs = ServerTime::GetCurrentServerTime();
    started = true;
}

// At most one bar is tracked: an earlier one is destroyed and its handle cleared before the
// spawner runs. Without an installed spawner the handle stays null and the interaction runs
// without a bar.
void InteractionProcedure::SpawnProgressBar() {
    const IHarvestable* object = InteractiveObject();
    if (object != nullptr && object->HidesProgressBar()) return;
    if (engine::Component* old = interactionProgressBar.Get()) engine::Object::Destroy(old->gameObject());
    interactionProgressBar = nullptr;
    if (auto& spawner = ProgressBarSpawner()) interactionProgressBar = spawner(*this);
}

void InteractionProcedure::StartLoopSound() {
    engine::AudioSource* source = loopingHarvestSound.Get();
    if (source == nullptr) return;
    // A source not marked as looped is still played; the warning only points to the content that
    // needs the mark.
    if (!source->loop)
        engine::Debug::LogWarning("Playing a looping sound which isn't marked as looped: " + source->name());
    source->Play();
}

// Ends the interaction once its time is up, otherwise publishes the share of time left. An object
// without stats counts as duration 0, so it ends on the first update.
void InteractionProcedure::Update() {
    if (!started || destroyed) return;
    IHarvestable* object = InteractiveObject();
    InteractionStats* stats = object != nullptr ? object->Stats() : nullptr;
    const int32_t duration = stats != nullptr ? stats->HarvestDuration : 0;
    const int64_t remaining = startTimeMs + duration - ServerTime::GetCurrentServerTime();
    if (remaining <= 0) {
        const bool local = IsLocalPlayerHarvesting();
        // Both values are taken before DestroyProcedure, so that they describe the interaction as
        // it was while still running.
        const InteractionCompletedEvent completed = CompletedEvent();
        DestroyProcedure();
        // Only the client whose farmer did the work predicts the result and posts the event; for
        // others the procedure just ends.
        if (!local) return;
        PredictInteractionDone();
        PostCompleted(completed);
        return;
    }
    // Progress runs down from 1 to 0: with a duration of 4000 ms and 1000 ms gone it is 3000 /
    // 4000 = 0.75. The object's own stats get the same value.
    Stats.Progress = static_cast<float>(remaining) / static_cast<float>(duration);
    if (stats != nullptr) stats->Progress = Stats.Progress;
}

// The cast yields null when the interactive object is no ObjView, and PostCompleted then posts
// nothing.
InteractionCompletedEvent InteractionProcedure::CompletedEvent() const {
    return {engine::Handle<ObjView>(dynamic_cast<ObjView*>(interactiveObj.Get())), LocalFarmer()};
}

void InteractionProcedure::PostCompleted(const InteractionCompletedEvent& completed) {
    // What the object does when it is done (critters, say) shows where the farmer worked.
    if (completed.Interactive && completed.Farmer) Game::EventBus().Post<TolvanEvent::InteractionCompleted>(completed);
}

// Posts the completion event without predicting energy or ending the procedure. The destroyed
// check keeps an interaction that Update has already finished from being announced a second time.
void InteractionProcedure::CompleteFromServer() {
    if (!started || destroyed || !IsLocalPlayerHarvesting()) return;
    PostCompleted(CompletedEvent());
}

// Farmers are held by handle and may vanish during the interaction, so each is resolved again
// here. An empty handle means that no local farmer is left.
engine::Handle<FarmerView> InteractionProcedure::LocalFarmer() const {
    for (const engine::Handle<FarmerView>& farmer : Farmers) {
        if (const FarmerView* view = farmer.Get(); view != nullptr && view->IsMe()) return farmer;
    }
    return {};
}

bool InteractionProcedure::IsLocalPlayerHarvesting() const {
    return std::any_of(Farmers.begin(), Farmers.end(), [](const engine::Handle<FarmerView>& farmer) {
        const FarmerView* view = farmer.Get();
        return view != nullptr && view->IsMe();
    });
}

// Undoes what StartInteraction set up, and the destroyed flag makes a second call do nothing. Each
// remaining farmer stops its interaction, but movement, bar and sound are restored only through
// the local one, since only that one had them changed.
void InteractionProcedure::DestroyProcedure() {
    if (destroyed) return;
    destroyed = true;
    for (const engine::Handle<FarmerView>& handle : Farmers) {
        FarmerView* farmer = handle.Get();
        if (farmer == nullptr) continue;
        if (farmer->IsMe()) {
            farmer->AllowMovement();
            if (engine::Component* bar = interactionProgressBar.Get()) {
                if (auto& remover = ProgressBarRemover()) remover(*bar);
            }
            if (engine::AudioSource* source = loopingHarvestSound.Get()) source->Stop();
        }
        if (ActorMovementBehaviour* movement = farmer->Movement()) movement->StopInteractionNow();
    }
    engine::Object::Destroy(this);
}

// Shows the expected result before the server's answer. With stored energy 10.7, a cost of 3 and a
// player holding 2, the object keeps 10 - 2 = 8.
void InteractionProcedure::PredictInteractionDone() {
    IHarvestable* object = InteractiveObject();
    InteractionStats* stats = object != nullptr ? object->Stats() : nullptr;
    if (stats == nullptr) return;
    const int32_t cost = object->EnergyCost();
    const int32_t playerEnergy = Game::Energy().CurrentEnergy;
    int32_t energy = std::max(0, static_cast<int32_t>(std::trunc(stats->Energy)) - std::min(cost, playerEnergy));
    // A use is spent when the energy reaches 0, or on each completion of a cooperative object. The
    // energy then starts again at the cost: 3 left and 3 paid gives 0, so one use goes and the
    // energy reads 3. A count of -1 is never decremented.
    if (object->IsCooperative() || energy == 0) {
        if (stats->RemainingInteractions != -1) --stats->RemainingInteractions;
        energy = cost;
    }
    engine::UiPresenter::Notice("world: " + gameObject()->name() + " harvested: energy " + std::to_string(energy) +
                                ", " + std::to_string(stats->RemainingInteractions) + " uses left (predicted)");
    object->ApplyPredictedEnergy(energy);
}

}  // namespace tolvan
