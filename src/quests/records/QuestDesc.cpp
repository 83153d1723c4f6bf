#include "engine/scene/TypeBuilder.h"
#include "quests/records/QuestDesc.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void QuestDesc::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<QuestConditionDesc>("Tolvan.QuestConditionDesc")
            .Field("type", &QuestConditionDesc::type)
            .Field("areaDescId", &QuestConditionDesc::areaDescId);
        engine::TypeRegistry::Register<QuestDesc>("Tolvan.QuestDesc")
            .Base<ObjDesc>()
            .Field("conditions", &QuestDesc::conditions);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
