/*
 * Declares objectives as small final classes that differ in their counter base, condition type,
 * quick help support and heading key. Those marked QuickHelpSupport::Action have an entry in the
 * table that QuickHelp::ExecuteQuickHelp searches by exact class. A new class with that mark needs
 * its own entry there, or its help does nothing.
 */
#pragma once

// Objectives that lead the story: talking, travelling, claiming, and texts only.

#include "quests/records/ConditionKind.h"

namespace tolvan {

class ConditionCompleteQuest final : public ConditionKind<CounterTargetCondition, ConditionTypes::CompleteQuest, QuickHelpSupport::NoAction> {
public:
    // The heading key is the "talkto" one, although the type is CompleteQuest.
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.talkto"; }
};

class ConditionQuestClaim final : public ConditionKind<CounterTargetCondition, ConditionTypes::QuestClaim, QuickHelpSupport::NoAction> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.quest_claim"; }
};

class ConditionTextOnly final : public ConditionKind<CounterCondition, ConditionTypes::TextOnly, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "N/A"; }
};

// Differs from ConditionTextOnly just in its type and its quick help support.
class ConditionVoid final : public ConditionKind<CounterCondition, ConditionTypes::Void, QuickHelpSupport::NoAction> {
public:
    std::string ObjectiveLocaKey() const override { return "N/A"; }
};

// The target is a scene group id: quick help compares it with the house's scene group and
// otherwise points to that scene.
class ConditionTravelTo final : public ConditionKind<CounterTargetCondition, ConditionTypes::TravelTo, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.travelto"; }
};

class ConditionEnterArea final : public ConditionKind<CounterTargetCondition, ConditionTypes::EnterArea, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.enter_area"; }
};

class ConditionDialogue final : public ConditionKind<CounterTargetCondition, ConditionTypes::Dialogue, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.start_dialogue"; }
};

// Has no target to read, so quick help points at the world map button whichever map quest is
// meant.
class ConditionCompleteMapQuest final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::CompleteMapQuest, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.complete_map_quest"; }
};

}  // namespace tolvan
