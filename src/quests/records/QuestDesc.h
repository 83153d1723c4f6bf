#pragma once

// A quest's design record: its objectives in order (the server's progress arrays follow
// that order), its rewards, its giver, its kind and label, the scenes it is shown in, the
// dialog that follows it when it is dropped unfinished, a tutorial's or chapter's template,
// and the placeholder values its texts are filled with.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/loca/ResolverData.h"
#include "engine/scene/Template.h"
#include "quests/records/Condition.h"
#include "world/desc/DescAmount.h"
#include "world/desc/IStaticData.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// The kind of a quest; its number is the sheet's and the server's.
enum class QuestTypes : int32_t { NPC = 0, Order = 1, Shipment = 2, Map = 3, Tutorial = 4, Minigame = 5, Daily = 6, Journal = 7 };

// The label the on-screen quest column orders by.
enum class QuestTypeLabel : int32_t { StoryQuestLabel = 0, LinearQuestLabel = 1, ChallengeQuestLabel = 2 };

class QuestDesc : public ObjDesc {
public:
    static void RegisterType();

    std::vector<std::shared_ptr<Condition>> conditions;
    std::vector<DescAmount> rewards;
    std::vector<DescAmount> acceptRewards;
    int32_t requiredLevel = 0;
    int32_t maxLevel = 0;
    int32_t spawnSceneGroupDescId = 0;
    // How much an order adds to a running event's order bonus; 0 for none.
    int32_t eventRewardPoolDropAmount = 0;
    std::string locaStartedText;
    std::string locaCompletedText;
    // Also the sub-folder its record is imported into.
    QuestTypes questType = QuestTypes::NPC;
    // The quest giver; -1 for none.
    int32_t npcDescId = -1;
    // The dialog shown when the quest leaves the list unfinished; below 0 for none.
    int32_t outroDialogDescId = -1;
    bool used = false;
    bool canSkipForHC = false;
    QuestTypeLabel questLabel = QuestTypeLabel::StoryQuestLabel;
    // A tutorial quest's tutorial: the template of its add-on and steps; empty for others.
    engine::Template prefab;
    // A journal chapter's double page; empty for others.
    engine::Template chapterUi;
    // The placeholder values the design data sets for the quest's texts.
    mutable ResolverData dialogData;
    // The objectives' and rewards' placeholder values, built on the first GetResolverData.
    mutable std::shared_ptr<ResolverData> dynamicDialogData;
    // The scene groups the quest is shown in.
    std::vector<int32_t> locationFilterSceneGroups;

    // The placeholder values of the quest's texts: the design data's own, then the global
    // ones, then the objectives' and rewards'. Each call drops what callers attached to the
    // set before.
    ResolverData& GetResolverData() const;

    // The dialog record named by `outroDialogDescId`; false for none or an unknown id.
    template <typename TNpcDialogsDesc>
    bool TryGetOutroDialogsDesc(std::shared_ptr<TNpcDialogsDesc>& npcDialogsDesc) const {
        npcDialogsDesc = nullptr;
        if (outroDialogDescId < 0) return false;
        if (IStaticData* data = IStaticData::Reach("QuestDesc"))
            npcDialogsDesc = data->GetById<TNpcDialogsDesc>(outroDialogDescId);
        return npcDialogsDesc != nullptr;
    }

    // The goods the quest asks for: one entry per item-silo condition, in condition order.
    std::vector<DescAmount> GetRequiredItems() const;

    // The objective at `index`; none outside the list or for an empty entry.
    const Condition* ConditionAt(int index) const;
};

}  // namespace tolvan
