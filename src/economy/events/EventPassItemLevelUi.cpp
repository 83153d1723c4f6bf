/*
 * Draws one level row of the event pass in relation to the level the player has reached. Awake
 * first strips the template's samples and hides the trophies, and SetLevel then sets number,
 * colour and dimming and reveals the trophy that belongs to this level. SetLevel relies on that
 * order, since it shows trophies but never hides one.
 */
#include "economy/events/EventPassItemLevelUi.h"

#include <string>

#include "economy/events/EventWindowParts.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void EventPassItemLevelUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<EventPassItemLevelUi>("Tolvan.EventPassItemLevelUi")
            .Base<BaseUi>()
            .Field("levelText", &EventPassItemLevelUi::levelText)
            .Field("canvasGroup", &EventPassItemLevelUi::canvasGroup)
            .Field("normalTextColor", &EventPassItemLevelUi::normalTextColor)
            .Field("textColor", &EventPassItemLevelUi::textColor)
            .Field("eventTrophies", &EventPassItemLevelUi::eventTrophies)
            .Field("rewardContainer", &EventPassItemLevelUi::rewardContainer);
        return true;
    }();
    (void)registered;
}

// A row comes from its template with sample cells and every trophy shown; the fill adds its own.
void EventPassItemLevelUi::Awake() {
    BaseUi::Awake();
    EventWindowParts::DestroyChildrenFrom(rewardContainer.Get(), 0);
    for (const auto& trophy : eventTrophies)
        if (trophy) trophy->SetActive(false);
}

void EventPassItemLevelUi::SetLevel(int32_t level, int32_t eventLevel,
                                    const std::vector<EventLevelEndReward>& trophies) {
    // The comparison is strict, so the current level does not count as owned. With eventLevel 5,
    // row 4 is dimmed to 0.7, row 5 gets textColor at full group alpha, and row 6 gets
    // normalTextColor.
    const bool owned = level < eventLevel;
    if (levelText) {
        levelText->SetText(std::to_string(level));
        engine::Color color = level == eventLevel ? textColor : normalTextColor;
        // Replaces the alpha of the chosen colour instead of multiplying it, and works on a copy,
        // so the bound colours stay unchanged.
        if (owned) color.a = OwnedAlpha;
        levelText->SetColor(color);
    }
    if (canvasGroup) canvasGroup->SetAlpha(owned ? OwnedAlpha : 1.0f);
    // The index links both lists: trophies[1] belongs to eventTrophies[1]. With minLevel values 5,
    // 10 and 15, level 10 shows the second trophy. The first match ends the search, even if its
    // object is unbound.
    for (std::size_t row = 0; row < trophies.size(); ++row) {
        if (trophies[row].minLevel != level) continue;
        if (row < eventTrophies.size() && eventTrophies[row]) {
            eventTrophies[row]->SetActive(true);
            AttachTrophyTooltip(*eventTrophies[row], trophies[row].reward.descId);
        }
        break;
    }
}

// The record is looked up when the tooltip opens; a trophy whose reward has no record opens
// no panel.
void EventPassItemLevelUi::AttachTrophyTooltip(engine::GameObject& trophy, int32_t rewardDescId) {
    auto* rect = engine::RectTransform::Of(trophy.transform());
    if (rect == nullptr || !TooltipUi::CanCreate()) return;
    // The id is captured by value because the callback runs later, when the trophies list passed
    // to SetLevel may be gone.
    TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(), rect, [rewardDescId]() -> const ObjDesc* {
        DesignDB* designDb = GetDesignDb();
        return designDb != nullptr ? designDb->GetById(rewardDescId).get() : nullptr;
    });
}

}  // namespace tolvan
