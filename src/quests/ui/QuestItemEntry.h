#pragma once

// An item row of a quest: the item's icon at its own size, the amount done of the amount
// asked, and a checkmark once it is done.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class CounterTargetCondition;
class TolvanText;

class QuestItemEntry : public BaseUi {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> label;
    engine::Handle<engine::GameObject> checkmark;

    // Registers "Tolvan.QuestItemEntry" (once).
    static void RegisterType();

    // The item task: the condition and the amount the server counted.
    void SetItem(const CounterTargetCondition& itemTask, int32_t completedAmount);
};

}  // namespace tolvan
