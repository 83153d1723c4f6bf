/*
 * Adds a tooltip and a max-level view to the base experience bar. OnCreate hands the base the
 * player's curve. CheckForMaxLevel then runs after each call of UpdateProgressBarValues and again
 * when the bar-finished event arrives, and it overwrites the texts and slider once the top level
 * is reached.
 */
#include "economy/ui/PlayerLevelUpBarUi.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

void PlayerLevelUpBarUi::RegisterType() {
    static const bool registered = [] {
        BaseExperienceBarUi::RegisterType();
        engine::TypeRegistry::Register<PlayerLevelUpBarUi>("Tolvan.PlayerLevelUpBarUi")
            .Base<BaseExperienceBarUi>()
            .Field("leveltext", &PlayerLevelUpBarUi::leveltext)
            .Field("experienceText", &PlayerLevelUpBarUi::experienceText)
            .Field("experienceSlider", &PlayerLevelUpBarUi::experienceSlider)
            .Field("experienceBarArea", &PlayerLevelUpBarUi::experienceBarArea);
        return true;
    }();
    (void)registered;
}

void PlayerLevelUpBarUi::OnCreate() {
    BaseExperienceBarUi::OnCreate();
    SetExperienceDesc(PlayerExp::ExpDesc());
    // With no area set in the template, the bar's own rectangle carries the tooltip.
    engine::RectTransform* area = experienceBarArea ? experienceBarArea.Get() : GetComponent<engine::RectTransform>();
    // Without a panel to show (no window manager or template yet) the bar works on alone.
    if (area != nullptr && TooltipUi::CanCreate()) {
        // The record is fetched inside the callback, so the tooltip follows the curve PlayerExp
        // holds when it asks. The cast gives null for a curve that is not an ObjDesc.
        TooltipHelper::SetupAsDescriptionTooltip(
            TooltipUi::GetInstance(), area, [] { return dynamic_cast<const ObjDesc*>(PlayerExp::ExpDesc().get()); },
            TooltipOffset, TooltipSide::Bottom);
    }
}

void PlayerLevelUpBarUi::OnSubscribe() {
    BaseExperienceBarUi::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnExpBarFinished>(this, &PlayerLevelUpBarUi::OnExpBarFinished);
}

// Undoes OnSubscribe in reverse order. The event, object and method must match those given to
// Listen.
void PlayerLevelUpBarUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnExpBarFinished>(this, &PlayerLevelUpBarUi::OnExpBarFinished);
    BaseExperienceBarUi::OnUnsubscribe();
}

void PlayerLevelUpBarUi::OnExpBarFinished() { CheckForMaxLevel(); }

void PlayerLevelUpBarUi::CheckForMaxLevel() {
    const std::shared_ptr<const IExperienceDesc> desc = PlayerExp::ExpDesc();
    // Tests the level in the player model, not the one passed to the bar, and below the maximum
    // leaves the base's view alone: with a maximum of 50, level 49 returns here.
    if (desc == nullptr || Game::PlayerExp().Level() != desc->MaxLevel()) return;
    // Each part falls back to the base's own widget when the template leaves the handle unset.
    if (engine::Text* level = leveltext ? leveltext.Get() : levelLabel.Get())
        level->SetText(std::to_string(desc->MaxLevel()));
    if (engine::Text* text = experienceText ? experienceText.Get() : progressBarLabel.Get())
        text->SetText(Loca::GetExternal("friendship_xp_bar.max_level_reached"));
    if (engine::Slider* slider = experienceSlider ? experienceSlider.Get() : progressBar.Get()) slider->SetValue(1.0f);
}

}  // namespace tolvan
