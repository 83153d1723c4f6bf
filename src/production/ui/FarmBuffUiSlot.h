#pragma once

// One of the farm-buff window's three slots: empty, or an active buff counting down to its
// end on the server clock, after which the slot empties itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/FarmBuffModule.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

// The running part of a slot: the buff's icon and description and its remaining time,
// rewritten once a second.
class FarmBuffUiSlotActiveState : public BaseUi {
public:
    // The buff's icon and description, and its remaining time; both optional.
    engine::Handle<IconTextUi> iconTextUi;
    engine::Handle<TolvanText> timerText;

    static void RegisterType();

    void Activate(int32_t farmBuffDescId, int64_t endTime, std::function<void()> onTimerOver);
    void Deactivate();
    bool IsActive() const { return isActive; }
    const std::string& TimerText() const { return timerLabel; }
    const std::string& DescriptionText() const { return description; }
    void Update() override;

private:
    std::function<void()> onTimerOver;
    bool isActive = false;
    int64_t endTime = 0;
    int64_t lastUpdateSecond = -1;
    std::string timerLabel;
    std::string description;
};

class FarmBuffUiSlot : public BaseUi {
public:
    // Shown while the slot is empty, and over it while a buff is held above a free slot.
    engine::Handle<engine::GameObject> defaultSlotState;
    engine::Handle<engine::GameObject> highlightedSlotState;

    static void RegisterType();

    bool IsEmpty() const { return !currentBuff; }
    void UpdateSlotData(std::optional<protocol::FarmBuffModule> buff);
    void RefreshState();
    void ClearSlotData();
    // The buff's start plus its duration; 0 for an empty slot or an unknown buff.
    int64_t GetEndTime() const;
    void OnHighlight() { SetHighlighted(true); }
    void OnDehighlight() { SetHighlighted(false); }
    bool IsHighlighted() const { return highlighted; }
    FarmBuffUiSlotActiveState* ActiveState() const { return activeSlotState.Get(); }

private:
    FarmBuffUiSlotActiveState* EnsureActiveState();
    void SetHighlighted(bool shown);

    std::optional<protocol::FarmBuffModule> currentBuff;
    engine::Handle<FarmBuffUiSlotActiveState> activeSlotState;
    bool highlighted = false;
};

}  // namespace tolvan
