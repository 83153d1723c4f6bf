/*
 * Builds the condition list of a quest by clearing the container and making a new row for each
 * visible condition. Both SetConditions overloads end in Setup, where a null quest means that no
 * progress is known and the rows keep their not-yet-met look. The number of conditions decides the
 * header, the row template and the length of the texts together.
 */
#include "quests/ui/QuestConditionUI.h"

#include "core/util/ExtensionMethods.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestConditionEntry.h"
#include "quests/ui/QuestDescUtils.h"
#include "ui/kernel/TolvanText.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void QuestConditionUI::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        QuestConditionEntry::RegisterType();
        engine::TypeRegistry::Register<QuestConditionUI>("Tolvan.QuestConditionUI")
            .Base<BaseUi>()
            .Field("conditionContainer", &QuestConditionUI::conditionContainer)
            .Field("header", &QuestConditionUI::header)
            .FieldWith("singleConditionTemplate",
                       [](QuestConditionUI& target, const nlohmann::json& json, engine::ReadContext& context) {
                           // Both row templates are read through TemplateAsset instead of as plain
                           // fields.
                           TemplateAsset::ReadField(target.singleConditionTemplate, json, context);
                       })
            .FieldWith("multipleConditionTemplate",
                       [](QuestConditionUI& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.multipleConditionTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void QuestConditionUI::SetConditions(const QuestDesc& questDesc) { Setup(questDesc, nullptr); }

void QuestConditionUI::SetConditions(const QuestDesc& questDesc, const protocol::QuestModule& quest) {
    Setup(questDesc, &quest);
}

void QuestConditionUI::Setup(const QuestDesc& questDesc, const protocol::QuestModule* quest) {
    // Hidden conditions count too: a quest with one visible and one hidden condition still gets
    // the header and the multiple-condition row.
    const bool single = questDesc.conditions.size() == 1;
    if (TolvanText* shown = header.Get()) {
        shown->SetLocalizedText("quest_dialog.multipleconditionlist.header");
        shown->gameObject()->SetActive(questDesc.conditions.size() > 1);
    }
    engine::Transform* container = conditionContainer.Get();
    // Removes the rows of an earlier call, which would otherwise stay above the new ones.
    ExtensionMethods::DestroyChildren(container);
    const engine::Template& row = single ? singleConditionTemplate : multipleConditionTemplate;
    for (std::size_t i = 0; i < questDesc.conditions.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index stays the position in the quest's conditions, not the row number, because
        // progress is looked up by it. With the second of three conditions hidden, the rows get
        // indexes 0 and 2.
        if (QuestDescUtils::IsConditionObjectiveHidden(questDesc, index)) continue;
        engine::GameObject* made = row.Instantiate(container);
        auto* entry = made != nullptr ? made->GetComponent<QuestConditionEntry>() : nullptr;
        if (entry == nullptr) continue;
        // A single condition has the room of its own template and so takes the long description;
        // rows in a longer list take the short one.
        if (quest != nullptr) entry->SetCondition(questDesc, *quest, index, single);
        else entry->SetCondition(questDesc, index, single);
    }
}

}  // namespace tolvan
