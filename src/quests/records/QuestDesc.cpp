/*
 * Reads quest records from the design data and answers questions about their objectives.
 * RegisterType ties the data's field names to the members, with special readers for the two
 * templates and the placeholder list. Once a record is filled, GetResolverData joins its own
 * placeholder values with the global ones and with those its conditions and rewards supply. That
 * last set is built once and kept in a mutable member, so conditions and rewards have to be in
 * place before the first call.
 */
#include "quests/records/QuestDesc.h"

#include <string>

#include "core/loca/GlobalResolverData.h"
#include "core/loca/StringPair.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/CounterCondition.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

namespace {

// The design data's own placeholder values: a list of {"Key", "value", "ShouldLocalize"}.
void ReadDialogData(ResolverData& data, const nlohmann::json& json, engine::ReadContext& context) {
    // Both forms are accepted: the bare list, or an object that holds the list under "Data".
    const nlohmann::json& pairs = json.is_object() && json.contains("Data") ? json.at("Data") : json;
    if (!pairs.is_array()) {
        context.Error("expected a list of placeholder values");
        return;
    }
    // Cleared only after the shape check, so a malformed field leaves the earlier values alone
    // while a valid one replaces them.
    data.Data.clear();
    for (const nlohmann::json& pair : pairs) {
        if (!pair.is_object() || !pair.contains("Key") || !pair.at("Key").is_string()) {
            context.Error("a placeholder value without a key");
            // One bad entry is reported and skipped; the entries after it are still read.
            continue;
        }
        const nlohmann::json& value = pair.contains("value") ? pair.at("value") : nlohmann::json();
        // A value that is missing or not a string becomes empty text: a numeric 5 is stored as "",
        // while "5" is kept. Without the flag a value counts as one to localize.
        data.Data.emplace_back(pair.at("Key").get<std::string>(), value.is_string() ? value.get<std::string>() : "",
                               pair.value("ShouldLocalize", true));
    }
}

}  // namespace

const Condition* QuestDesc::ConditionAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= conditions.size()) return nullptr;
    return conditions[static_cast<std::size_t>(index)].get();
}

std::vector<DescAmount> QuestDesc::GetRequiredItems() const {
    std::vector<DescAmount> items;
    for (const auto& condition : conditions) {
        // The null test has to come first, since an empty slot has no type to read.
        if (condition == nullptr || condition->conditionType != ConditionTypes::ItemSilo) continue;
        // The type number alone does not prove the class, so the cast decides whether there is a
        // target to read. Entries are not merged: two conditions for desc 7 with counts 3 and 2
        // give (7, 3) and (7, 2).
        if (const auto* goods = dynamic_cast<const CounterTargetCondition*>(condition.get()))
            items.emplace_back(goods->targetDescId, goods->targetCount);
    }
    return items;
}

ResolverData& QuestDesc::GetResolverData() const {
    if (dynamicDialogData == nullptr) {
        std::vector<StringPair> dynamicData;
        // The suffix is the slot's index, and empty slots still use up theirs: with slot 1 empty,
        // slot 2 writes "conditioncount2".
        for (std::size_t i = 0; i < conditions.size(); ++i)
            if (conditions[i] != nullptr) conditions[i]->AddResolverData(dynamicData, std::to_string(i));
        for (std::size_t j = 0; j < rewards.size(); ++j) rewards[j].AddResolverData(dynamicData, std::to_string(j));
        dynamicDialogData = std::make_shared<ResolverData>(std::move(dynamicData));
    }
    // The record keeps one set for all callers, so without this step each call would attach the
    // global and dynamic values once more.
    dialogData.ClearAttachments();
    dialogData.Attach(GlobalResolverData::GlobalData());
    dialogData.Attach(dynamicDialogData);
    return dialogData;
}

void QuestDesc::RegisterType() {
    // The static local runs the registration on the first call only; later calls do nothing.
    static const bool registered = [] {
        engine::TypeRegistry::Register<QuestDesc>("Tolvan.QuestDesc")
            .Base<ObjDesc>()
            .Field("conditions", &QuestDesc::conditions)
            .Field("rewards", &QuestDesc::rewards)
            .Field("acceptRewards", &QuestDesc::acceptRewards)
            .Field("requiredLevel", &QuestDesc::requiredLevel)
            .Field("maxLevel", &QuestDesc::maxLevel)
            .Field("spawnSceneGroupDescId", &QuestDesc::spawnSceneGroupDescId)
            .Field("eventRewardPoolDropAmount", &QuestDesc::eventRewardPoolDropAmount)
            .Field("locaStartedText", &QuestDesc::locaStartedText)
            .Field("locaCompletedText", &QuestDesc::locaCompletedText)
            .Field("questType", &QuestDesc::questType)
            .Field("npcDescId", &QuestDesc::npcDescId)
            .Field("outroDialogDescId", &QuestDesc::outroDialogDescId)
            .Field("used", &QuestDesc::used)
            .Field("canSkipForHC", &QuestDesc::canSkipForHC)
            .Field("questLabel", &QuestDesc::questLabel)
            .FieldWith("prefab", [](QuestDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(desc.prefab, json, context);
            })
            .FieldWith("chapterUi", [](QuestDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(desc.chapterUi, json, context);
            })
            .FieldWith("dialogData", [](QuestDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                ReadDialogData(desc.dialogData, json, context);
            })
            .Field("locationFilterSceneGroups", &QuestDesc::locationFilterSceneGroups);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
