#pragma once

// The base of the head-up display's timed-offer buttons: shown while its kind's offers run
// (never on a friend's farm nor over the open shop), counting down to their end and hiding
// when it is reached. Every event it listens to starts the countdown again.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class TimedOfferHudButtonBase : public BaseUi {
public:
    engine::Handle<TolvanText> timerLabel;
    engine::Handle<TolvanButton> button;
    int64_t endTime = 0;
    engine::RoutineHandle updateTimer;

    // Registers "Tolvan.TimedOfferHudButtonBase" (once).
    static void RegisterType();

    virtual bool IsButtonActive() const;
    virtual void OnClick() = 0;
    virtual int64_t GetEndTime() const = 0;
    void HandleOnDataUpdate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnableUi() override;

private:
    engine::Routine Countdown();
    void Show(bool shown);
};

}  // namespace tolvan
