/*
 * Declares objectives that differ in their counter base, condition type, quick help support and
 * heading key, and leave the counting to the base. CounterTargetCondition is the base where a
 * targetDescId narrows what counts, CounterNoTargetCondition where nothing is named. Each class
 * marked QuickHelpSupport::Action is matched by an entry in the quick help table, keyed by the
 * exact class, so mark and entry have to change together.
 */
#pragma once

// Objectives about goods, crops and the things the player harvests or makes.

#include "quests/records/ConditionKind.h"

namespace tolvan {

// Quick help treats the target as an item id and shows where to get it, just as it does for
// ConditionItemPickup.
class ConditionItemSilo final : public ConditionKind<CounterTargetCondition, ConditionTypes::ItemSilo, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.bring"; }
};

class ConditionItemPickup final : public ConditionKind<CounterTargetCondition, ConditionTypes::ItemPickup, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.collect"; }
};

class ConditionBuyProduct final : public ConditionKind<CounterTargetCondition, ConditionTypes::BuyProduct, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.buy"; }
};

class ConditionCrafting final : public ConditionKind<CounterTargetCondition, ConditionTypes::Crafting, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.crafting"; }
};

// Quick help does not read the target: it leads to the one farm buff building for any buff.
class ConditionUseFarmBuff final : public ConditionKind<CounterTargetCondition, ConditionTypes::UseFarmBuff, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.use_farm_buff"; }
};

class ConditionCollectProduction final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::CollectProduction, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.collect_production"; }
};

// With no target to go by, quick help shows any object the player can interact with.
class ConditionSpendEnergy final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::SpendEnergy, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.spend_energy"; }
};

// Quick help depends on the current scene: a plot on a friend's farm, the friend list elsewhere.
class ConditionFertilizeCrop final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::FertilizeCrop, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.fertilize_crop"; }
};

// The target is a crop cycle's desc id, not the id of the item it yields. Zero or below names no
// crop.
class ConditionPlantSeed final : public ConditionKind<CounterTargetCondition, ConditionTypes::PlantSeed, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.plant"; }
};

// Uses the "harvest" heading. A target of zero or below stands for any interaction object in quick
// help.
class ConditionInteraction final : public ConditionKind<CounterTargetCondition, ConditionTypes::Interaction, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.harvest"; }
};

class ConditionFindObjects final : public ConditionKind<CounterTargetCondition, ConditionTypes::FindObjects, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.find"; }
};

class ConditionTreasureFinding final : public ConditionKind<CounterTargetCondition, ConditionTypes::TreasureFinding, QuickHelpSupport::NoAction> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.findpet"; }
};

// Quick help leads to one fixed building and leaves the target unread.
class ConditionComboMinigame final : public ConditionKind<CounterTargetCondition, ConditionTypes::ComboMinigame, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.combo_minigame"; }
};

}  // namespace tolvan
