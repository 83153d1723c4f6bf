#pragma once

// One condition of a journal chapter: its text and a checkmark once it is met.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanText;

class JournalChapterConditionUi : public BaseUi {
public:
    engine::Handle<TolvanText> text;
    engine::Handle<engine::GameObject> checkmark;

    // Registers "Tolvan.JournalChapterConditionUi" (once).
    static void RegisterType();

    void SetText(const std::string& locaKey);
    // Touches the checkmark only when its state changes.
    void MarkCompleted(bool completed);
};

}  // namespace tolvan
