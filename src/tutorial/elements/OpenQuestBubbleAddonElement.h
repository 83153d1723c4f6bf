#pragma once

// A tutorial step that opens the popout of a quest in the on-screen quest list.

#include <cstdint>
#include <memory>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class QuestDesc;

class OpenQuestBubbleAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    bool CanOpenQuestBubble() const { return questDesc != nullptr; }

    int32_t questDescId = -1;

private:
    std::shared_ptr<const QuestDesc> questDesc;
};

}  // namespace tolvan
