#include "engine/scene/TypeBuilder.h"
#include "quests/records/QuestDesc.h"

#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

int QuestDesc::TargetProgress() const {
    int sum = 0;
    for (const QuestConditionDesc& condition : conditions) sum += condition.targetCount;
    return sum;
}

std::vector<DescAmount> QuestDesc::GetRequiredItems() const {
    std::vector<DescAmount> items;
    for (const QuestConditionDesc& condition : conditions)
        if (condition.type == QuestConditionDesc::ItemSilo) items.emplace_back(condition.targetDescId, condition.targetCount);
    return items;
}

void QuestDesc::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<QuestConditionDesc>("Tolvan.QuestConditionDesc")
            .Field("type", &QuestConditionDesc::type)
            .Field("areaDescId", &QuestConditionDesc::areaDescId)
            .Field("targetDescId", &QuestConditionDesc::targetDescId)
            .Field("conditionLoca", &QuestConditionDesc::conditionLoca)
            .Field("targetCount", &QuestConditionDesc::targetCount);
        engine::TypeRegistry::Register<QuestDesc>("Tolvan.QuestDesc")
            .Base<ObjDesc>()
            .Field("questType", &QuestDesc::questType)
            .Field("conditions", &QuestDesc::conditions)
            .Field("npcDescId", &QuestDesc::npcDescId)
            .Field("rewards", &QuestDesc::rewards)
            .Field("eventRewardPoolDropAmount", &QuestDesc::eventRewardPoolDropAmount)
            .FieldWith("prefab", [](QuestDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(desc.prefab, json, context);
            })
            .FieldWith("chapterUi", [](QuestDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(desc.chapterUi, json, context);
            });
        return true;
    }();
    (void)registered;
}

bool QuestDesc::AllConditionsMet(std::span<const int32_t> progress) const {
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const int32_t counter = i < progress.size() ? progress[i] : 0;
        if (counter < conditions[i].targetCount) return false;
    }
    return true;
}

}  // namespace tolvan
