/*
 * Defines objective kinds that differ just in their condition type and the text key of their
 * objective header. Each is a counter with a target desc id, offers a quick-help action, and adds
 * no data of its own, so RegisterConditionTypes registers it without extra fields.
 */
#pragma once

// Objectives about the buildings, decorations and expansions of the farm.

#include "quests/records/ConditionKind.h"

namespace tolvan {

// The header keys follow no common spelling, so they cannot be built from the class or type name;
// each is written out in full.
class ConditionBuildingOwned final : public ConditionKind<CounterTargetCondition, ConditionTypes::BuildingOwned, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.havebuildings"; }
};

class ConditionBuildingInteraction final : public ConditionKind<CounterTargetCondition, ConditionTypes::BuildingInteraction, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.buildingInteraction"; }
};

class ConditionBuildingUpgrade final : public ConditionKind<CounterTargetCondition, ConditionTypes::BuildingUpgrade, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.building_upgrade"; }
};

class ConditionConstruct final : public ConditionKind<CounterTargetCondition, ConditionTypes::Construct, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.construct"; }
};

// This kind's key ends in "build", while ConditionConstruct uses "construct"; the two are easily
// swapped.
class ConditionConstructionSiteOwned final : public ConditionKind<CounterTargetCondition, ConditionTypes::ConstructionSiteOwned, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.build"; }
};

// The key starts with "quest_place_decoration", unlike the "quest_dialog" of the other kinds here.
class ConditionPlaceDecoration final : public ConditionKind<CounterTargetCondition, ConditionTypes::PlaceDecoration, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_place_decoration.questitem.header.start_place_decoration"; }
};

class ConditionUnlockFarmExpansion final : public ConditionKind<CounterTargetCondition, ConditionTypes::UnlockFarmExpansion, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.unlockfarmexpansion"; }
};

}  // namespace tolvan
