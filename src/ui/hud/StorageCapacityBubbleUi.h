#pragma once

// The bubble beside the head-up storage button: O/C with the fill colour and a fill bar. It
// counts up (or down) to the storage's new occupation when goods land or leave, bending a
// running count towards a newer target, and stays up while the storage is near full.

#include <cstdint>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Animator;
class Text;
}  // namespace engine

class StorageConfigDesc;

// How full the storage is, for the bubble's colours.
enum class StorageCapacityState { Default = 0, Critical = 1, Full = 2 };

class StorageCapacityBubbleUi : public BaseUi {
public:
    static constexpr float AppearSeconds = 0.25f;
    static constexpr float CountSeconds = 1.0f;
    static constexpr float HoldSeconds = 1.0f;

    engine::Handle<engine::Animator> capacityAnimator;
    engine::Handle<engine::Text> capacityText;
    engine::Handle<engine::Image> capacityProgressVisual;

    // Registers "Tolvan.StorageCapacityBubbleUi" (once).
    static void RegisterType();

    // C minus the configuration's threshold: from here on the storage counts as critical.
    int32_t CriticalCapacityThreshold() const;
    static StorageCapacityState StateOf(int32_t value, int32_t maxValue, int32_t criticalThreshold);

    // Counts to the storage's present occupation; only marks it for later while hidden.
    void ShowCapacityBubble();
    void UpdateVisuals(int32_t currentValue, int32_t maxValue);

    bool IsDisplaying() const { return displayCapacity.IsRunning(); }
    bool HasQueuedDisplay() const { return queuedDisplay; }
    int32_t ShownValue() const { return shownValue; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OnSubscribe() override;
    void OnEnableUi() override;
    void OnDisableUi() override;
    void OnUnsubscribe() override;

private:
    void OnStorageDataChanged();
    engine::Routine DisplayCapacity();

    std::shared_ptr<const StorageConfigDesc> storageConfigDesc;
    engine::RoutineHandle displayCapacity;
    int32_t previousOccupiedCapacity = 0;
    int32_t targetOccupiedCapacity = 0;
    bool acceptsUpdates = false;
    bool queuedDisplay = false;
    int32_t shownValue = 0;
};

}  // namespace tolvan
