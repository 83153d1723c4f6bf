#pragma once

// One day card of the daily-login window: the day label, the day's first reward, and the
// look of a past, yesterday's, today's or future day.

#include <cstdint>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class DailyLoginItemCardUi : public BaseUi {
public:
    static constexpr const char* DayKey = "dailylogin.day";
    static const int32_t TriggerOpen;
    static const int32_t IsPastDay;
    static const int32_t IsPastDayNoChest;
    static const int32_t IsYesterday;
    static const int32_t IsToday;
    static const int32_t IsFutureDay;

    engine::Handle<TolvanText> text;
    engine::Handle<TolvanText> textCutOff;
    engine::Handle<TolvanButton> selectButton;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> amountLabel;
    engine::Handle<engine::Animator> animator;
    float chestOpenAnimationSeconds = 0.0f;

    // Registers "Tolvan.DailyLoginItemCardUi" (once).
    static void RegisterType();

    void SetDayIndex(const ObjDesc& desc, int32_t amount, int32_t dayIndex, int32_t currentDayIndex);
    void PlayCutOffAnimation();
    // The card opens once: the first tap plays its opening and runs `action` after
    // `chestOpenAnimationSeconds`; later taps do nothing.
    void SetSelectAction(std::function<void()> action);

    int32_t DayIndex() const { return dayIndex; }

private:
    void SetBool(int32_t hash, bool value);

    int32_t dayIndex = -1;
};

}  // namespace tolvan
