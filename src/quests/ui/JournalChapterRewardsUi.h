#pragma once

// The rewards of a journal chapter: a fixed row of icon-and-amount widgets, those beyond
// the chapter's rewards hidden. A reward that adds a building to the storage shows the
// building.

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class IconTextUi;
class QuestDesc;

class JournalChapterRewardsUi : public BaseUi {
public:
    static constexpr int RewardIconSize = 128;

    std::vector<engine::Handle<IconTextUi>> uiRewards;

    // Registers "Tolvan.JournalChapterRewardsUi" (once).
    static void RegisterType();

    void SetupRewards(const QuestDesc& questDesc);
};

}  // namespace tolvan
