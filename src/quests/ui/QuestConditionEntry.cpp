/*
 * Fills one condition row in two layers. The plain SetCondition writes amount, icon, text and
 * tooltip and puts the row in its not-yet-met look; the overload with the server's quest calls it
 * first and then adds the met look if the counter has reached its target. Parts are switched off
 * but mostly not on again, so a row is meant to be filled once after it is made, as
 * QuestConditionUI does. Widgets that are absent are skipped.
 */
#include "quests/ui/QuestConditionEntry.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "ui/kernel/TolvanText.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// True for the three condition kinds whose row is shown without a shadow. A missing condition
// keeps its shadow.
bool HidesShadow(const Condition* condition) {
    if (condition == nullptr) return false;
    const ConditionTypes type = condition->conditionType;
    return type == ConditionTypes::BuildingOwned || type == ConditionTypes::CompleteQuest || type == ConditionTypes::Construct;
}

}  // namespace

void QuestConditionEntry::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestConditionEntry>("Tolvan.QuestConditionEntry")
            .Base<BaseUi>()
            .Field("icon", &QuestConditionEntry::icon)
            .Field("text", &QuestConditionEntry::text)
            .Field("itemAmountText", &QuestConditionEntry::itemAmountText)
            .Field("itemAmountContainer", &QuestConditionEntry::itemAmountContainer)
            .Field("itemAmountBackerImage", &QuestConditionEntry::itemAmountBackerImage)
            .Field("conditionsMetImage", &QuestConditionEntry::conditionsMetImage)
            .Field("conditionMetColor", &QuestConditionEntry::conditionMetColor)
            .Field("shadowImage", &QuestConditionEntry::shadowImage);
        return true;
    }();
    (void)registered;
}

void QuestConditionEntry::SetCondition(const QuestDesc& questDesc, int conditionIndex, bool useLongTaskDescription) {
    // The shadow is only ever switched off here; a row reused for another kind of condition would
    // stay without it.
    if (engine::Image* shadow = shadowImage.Get(); shadow != nullptr && HidesShadow(questDesc.ConditionAt(conditionIndex)))
        shadow->gameObject()->SetActive(false);
    const int32_t amount = QuestDescUtils::GetQuestAmount(questDesc, conditionIndex);
    if (TolvanText* shown = itemAmountText.Get()) shown->SetText(std::to_string(amount));
    // An amount of 1 says nothing, and -1 means the quest has no amount for this condition, so
    // both hide the number and its container. From 2 upwards they stay as the template has them.
    if (engine::GameObject* container = itemAmountContainer.Get(); container != nullptr && amount <= 1) {
        container->SetActive(false);
        if (TolvanText* shown = itemAmountText.Get()) shown->gameObject()->SetActive(false);
    }
    if (engine::Image* image = icon.Get()) image->SetSprite(QuestDescUtils::GetQuestIcon(questDesc, conditionIndex));
    // The flag for the long description is also passed inverted as ignoreCustomLoca: a long text
    // may use the condition's own wording, a short one takes the general ".short" text of its
    // kind.
    if (TolvanText* shown = text.Get())
        shown->SetText(QuestDescUtils::GetQuestObjectiveLoca(questDesc, conditionIndex, useLongTaskDescription,
                                                             !useLongTaskDescription, false));
    const VisualDB* visuals = GetVisualDb();
    if (engine::Image* backer = itemAmountBackerImage.Get(); backer != nullptr && visuals != nullptr)
        backer->SetColor(visuals->UiColorDefinitions.Objective.NotYetCompleted);
    // The base state is "not met"; the overload with progress relies on it and only changes a row
    // whose condition is met.
    if (engine::Image* met = conditionsMetImage.Get()) met->gameObject()->SetActive(false);
    DesignDB* design = GetDesignDb();
    const int32_t aboutId = QuestDescUtils::GetConditionDescId(questDesc, conditionIndex);
    // The design database keeps its records for the whole run.
    const ObjDesc* about = design != nullptr && aboutId > 0 ? design->GetById(aboutId).get() : nullptr;
    // The tooltip asks for the desc later through the lambda, which captures the bare pointer. A
    // condition that names no desc, with an id of 0 or -1, gets no tooltip.
    if (engine::Image* image = icon.Get(); image != nullptr && about != nullptr && image->rectTransform() != nullptr)
        TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(), image->rectTransform(),
                                                 [about] { return about; });
}

void QuestConditionEntry::SetCondition(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                       int conditionIndex, bool useLongTaskDescription) {
    // Has to run first, since it resets the backer colour and the met mark that are set below.
    SetCondition(questDesc, conditionIndex, useLongTaskDescription);
    const auto index = static_cast<std::size_t>(conditionIndex);
    // A progress list shorter than the quest's conditions counts as 0 for the missing ones.
    const int32_t counter = index < quest.conditionProgress.size() ? quest.conditionProgress[index] : 0;
    const Condition* condition = questDesc.ConditionAt(conditionIndex);
    // Reaching the target is enough: with a target of 5, a counter of 4 is open and 5 or 6 is met.
    // The target comes from the condition itself, while the amount shown comes from the quest's
    // placeholder data.
    const bool completed = condition != nullptr && counter >= TargetCountOf(condition);
    if (!completed) return;
    const VisualDB* visuals = GetVisualDb();
    if (engine::Image* backer = itemAmountBackerImage.Get(); backer != nullptr && visuals != nullptr)
        backer->SetColor(visuals->UiColorDefinitions.Objective.Completed);
    if (TolvanText* shown = text.Get()) shown->SetColor(conditionMetColor);
    if (engine::Image* met = conditionsMetImage.Get()) met->gameObject()->SetActive(true);
}

}  // namespace tolvan
