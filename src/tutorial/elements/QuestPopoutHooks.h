#pragma once

// The quest popout of the on-screen quest list, as the tutorial steps use it: the list's
// feature installs the two operations; until it does, a step that asks logs it and goes on.

#include <cstdint>
#include <functional>

namespace tolvan {

class QuestDesc;

class QuestPopoutHooks {
public:
    QuestPopoutHooks() = delete;

    // Opens the portrait popout of that quest.
    static std::function<void(const QuestDesc&)>& OpenQuestPopout();
    // Closes the popout that is open, if any.
    static std::function<void()>& CloseCurrentQuestPopout();

    static void Open(const QuestDesc& questDesc);
    static void CloseCurrent();
};

}  // namespace tolvan
