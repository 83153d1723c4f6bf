#pragma once

// The condition list of a quest: a header when it has several conditions, and one row per
// condition that is not hidden, from the single- or the multiple-condition row template.

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "protocol/QuestModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class QuestDesc;
class TolvanText;

class QuestConditionUI : public BaseUi {
public:
    engine::Handle<engine::Transform> conditionContainer;
    engine::Handle<TolvanText> header;
    // QuestConditionEntry rows.
    engine::Template singleConditionTemplate;
    engine::Template multipleConditionTemplate;

    // Registers "Tolvan.QuestConditionUI" and its row (once).
    static void RegisterType();

    void SetConditions(const QuestDesc& questDesc);
    void SetConditions(const QuestDesc& questDesc, const protocol::QuestModule& quest);
    void Setup(const QuestDesc& questDesc, const protocol::QuestModule* quest);
};

}  // namespace tolvan
