#pragma once

// A condition row of a quest's condition list: its icon, objective text and amount, with the
// objective colours of a condition met or not yet met.

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/QuestModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class QuestDesc;
class TolvanText;

class QuestConditionEntry : public BaseUi {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> text;
    engine::Handle<TolvanText> itemAmountText;
    engine::Handle<engine::GameObject> itemAmountContainer;
    engine::Handle<engine::Image> itemAmountBackerImage;
    engine::Handle<engine::Image> conditionsMetImage;
    engine::Color conditionMetColor{1, 1, 1, 1};
    // May be absent.
    engine::Handle<engine::Image> shadowImage;

    // Registers "Tolvan.QuestConditionEntry" (once).
    static void RegisterType();

    void SetCondition(const QuestDesc& questDesc, int conditionIndex, bool useLongTaskDescription);
    // The same, coloured by the server's progress of that condition.
    void SetCondition(const QuestDesc& questDesc, const protocol::QuestModule& quest, int conditionIndex,
                      bool useLongTaskDescription);
};

}  // namespace tolvan
