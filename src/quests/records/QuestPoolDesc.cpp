/*
 * Describes the quest pools and their entries to the type registry, which ties the data's field
 * names to the members. Entry types come first, then the common pool base, then the pools, so a
 * base declared here is registered before the types that name it.
 */
#include "quests/records/QuestPoolDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// There is no run-once guard here: each call performs every registration again.
void RegisterQuestPoolTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<LinearQuestEntry>("Tolvan.LinearQuestEntry")
        .Field("descId", &LinearQuestEntry::descId)
        .Field("prerequisiteDescId", &LinearQuestEntry::prerequisiteDescId)
        .Field("minReputationLevel", &LinearQuestEntry::minReputationLevel);
    TypeRegistry::Register<WeightedDesc>("Tolvan.WeightedDesc")
        .Field("descId", &WeightedDesc::descId)
        .Field("weight", &WeightedDesc::weight);
    // The desc id and weight come from the base, so only the stock fields are listed.
    TypeRegistry::Register<SinkQuestEntry>("Tolvan.SinkQuestEntry")
        .Base<WeightedDesc>()
        .Field("requiredStockDescId", &SinkQuestEntry::requiredStockDescId)
        .Field("requiredStockAmount", &SinkQuestEntry::requiredStockAmount);
    TypeRegistry::Register<QuestPoolDesc>("Tolvan.QuestPoolDesc").Base<ObjDesc>();
    // The pools share the field name "quests", but each holds its own entry type.
    TypeRegistry::Register<QuestPoolLinearDesc>("Tolvan.QuestPoolLinearDesc")
        .Base<QuestPoolDesc>()
        .Field("quests", &QuestPoolLinearDesc::quests);
    TypeRegistry::Register<QuestPoolRandomDesc>("Tolvan.QuestPoolRandomDesc")
        .Base<QuestPoolDesc>()
        .Field("quests", &QuestPoolRandomDesc::quests)
        .Field("canDecline", &QuestPoolRandomDesc::canDecline);
    TypeRegistry::Register<QuestPoolSinkDesc>("Tolvan.QuestPoolSinkDesc")
        .Base<QuestPoolDesc>()
        .Field("quests", &QuestPoolSinkDesc::quests);
}

}  // namespace tolvan
