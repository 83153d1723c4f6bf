#include "engine/scene/TypeBuilder.h"
#include "quests/records/QuestDesc.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

int QuestDesc::TargetProgress() const {
    int sum = 0;
    for (const QuestConditionDesc& condition : conditions) sum += condition.targetCount;
    return sum;
}

void QuestDesc::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<QuestConditionDesc>("Tolvan.QuestConditionDesc")
            .Field("type", &QuestConditionDesc::type)
            .Field("areaDescId", &QuestConditionDesc::areaDescId)
            .Field("targetCount", &QuestConditionDesc::targetCount);
        engine::TypeRegistry::Register<QuestDesc>("Tolvan.QuestDesc")
            .Base<ObjDesc>()
            .Field("conditions", &QuestDesc::conditions)
            .Field("npcDescId", &QuestDesc::npcDescId);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
