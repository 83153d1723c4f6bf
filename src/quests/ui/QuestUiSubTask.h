#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanText;

// The parts of a sub-task's row; the row has no behaviour of its own.
class QuestUiSubTask : public BaseUi {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> checkMark;
    engine::Handle<TolvanText> levelLabel;

    // Registers "Tolvan.QuestUiSubTask" (once).
    static void RegisterType();
};

}  // namespace tolvan
