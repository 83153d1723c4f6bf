/*
 * Fills a day card and drives its look through animator parameters. SetDayIndex writes the label,
 * picture and amount and sets the past, today and future flags by comparing the card's day with
 * the current one. PlayCutOffAnimation adds the yesterday flag on top, and SetSelectAction ties a
 * tap to the opening animation and a delayed action.
 */
#include "economy/ui/DailyLoginItemCardUi.h"

#include <string>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/records/ChestDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/desc/IconDesc.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

const int32_t DailyLoginItemCardUi::TriggerOpen = engine::Animator::StringToHash("TriggerOpen");
const int32_t DailyLoginItemCardUi::IsPastDay = engine::Animator::StringToHash("IsPastDay");
const int32_t DailyLoginItemCardUi::IsPastDayNoChest = engine::Animator::StringToHash("IsPastDayNoChest");
const int32_t DailyLoginItemCardUi::IsYesterday = engine::Animator::StringToHash("IsYesterday");
const int32_t DailyLoginItemCardUi::IsToday = engine::Animator::StringToHash("IsToday");
const int32_t DailyLoginItemCardUi::IsFutureDay = engine::Animator::StringToHash("IsFutureDay");

void DailyLoginItemCardUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<DailyLoginItemCardUi>("Tolvan.DailyLoginItemCardUi")
            .Base<BaseUi>()
            .Field("text", &DailyLoginItemCardUi::text)
            .Field("textCutOff", &DailyLoginItemCardUi::textCutOff)
            .Field("selectButton", &DailyLoginItemCardUi::selectButton)
            .Field("icon", &DailyLoginItemCardUi::icon)
            .Field("amountLabel", &DailyLoginItemCardUi::amountLabel)
            .Field("animator", &DailyLoginItemCardUi::animator)
            .Field("chestOpenAnimationSeconds", &DailyLoginItemCardUi::chestOpenAnimationSeconds);
        return true;
    }();
    (void)registered;
}

// An animator that lacks a parameter is left as it is, so card templates need not carry all of
// them.
void DailyLoginItemCardUi::SetBool(int32_t hash, bool value) {
    if (animator && animator->HasParameter(hash)) animator->SetBool(hash, value);
}

void DailyLoginItemCardUi::SetDayIndex(const ObjDesc& desc, int32_t amount, int32_t dayIndex_, int32_t currentDayIndex) {
    dayIndex = dayIndex_;
    // Day indexes count from 0 and the label from 1: index 0 reads as day 1.
    const std::string shown = LocalizableString(DayKey, "day", dayIndex + 1, false).ToString();
    if (text) text->SetText(shown);
    if (textCutOff) textCutOff->SetText(shown);
    const bool chest = dynamic_cast<const ChestDesc*>(&desc) != nullptr;
    // The flags are written with their false values too, so the day can advance on the same card.
    // With current day 3, day 2 is past, 3 is today and 4 is in the future.
    SetBool(chest ? IsPastDay : IsPastDayNoChest, dayIndex < currentDayIndex);
    SetBool(IsToday, dayIndex == currentDayIndex);
    SetBool(IsFutureDay, dayIndex > currentDayIndex);
    if (!icon) return;
    bool generated = false;
    icon->SetSprite(RecordExtensionMethods::GetIcon(&desc, generated, 128, 128));
    if (amountLabel) {
        // Only exchangeable things show how many there are; for others the label is filled but
        // hidden.
        const bool exchangeable = dynamic_cast<const ExchangeableDesc*>(&desc) != nullptr;
        amountLabel->SetText(std::to_string(amount));
        amountLabel->gameObject()->SetActive(exchangeable);
    }
}

// SetDayIndex does not touch this flag, so it stays set once played.
void DailyLoginItemCardUi::PlayCutOffAnimation() { SetBool(IsYesterday, true); }

void DailyLoginItemCardUi::SetSelectAction(std::function<void()> action) {
    if (!selectButton) return;
    selectButton->AddListener([self = engine::Handle<DailyLoginItemCardUi>(this), action = std::move(action)] {
        DailyLoginItemCardUi* card = self.Get();
        if (card == nullptr) return;
        if (card->selectButton) card->selectButton->RemoveAllListeners();
        if (card->animator && card->animator->HasParameter(TriggerOpen)) card->animator->SetTrigger(TriggerOpen);
        // Without a UI manager the opening still plays but the action is not run.
        if (UiManager* ui = Game::UI().Get()) ui->AddTimeDelayedAction(action, card->chestOpenAnimationSeconds, true);
    });
}

}  // namespace tolvan
