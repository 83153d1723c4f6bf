#pragma once

// An objective row of the quest log: the objective's icon, its text with the progress, and
// a checkmark.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/QuestModule.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class QuestDesc;
class TolvanText;

class QuestDetailsEntry : public BaseUi {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> label;
    engine::Handle<engine::GameObject> Checkmark;

    // Registers "Tolvan.QuestDetailsEntry" (once).
    static void RegisterType();

    // The short objective with its progress; checked once every condition of the quest is met.
    void Set(const QuestDesc& questDesc, const protocol::QuestModule& quest, int conditionIndex,
             bool isNpcQuest = false);
    // The required goods of an order; checked once the player holds enough of them.
    void SetOrderType(const QuestDesc& questDesc, const DescAmount& requirement, int conditionIndex);
    // Nothing is shown on an objective row's hold.
    void AddTooltip(const QuestDesc& questDesc, int conditionIndex) {
        (void)questDesc;
        (void)conditionIndex;
    }
};

}  // namespace tolvan
