/*
 * Declares order and cargo objectives that all carry QuickHelpSupport::Action, so each has an
 * entry in the quick help table. The orderboard classes name a board as their target, while the
 * cargo classes have none and are guided to fixed places.
 */
#pragma once

// Objectives on the orderboards and the cargo boats.

#include "quests/records/ConditionKind.h"

namespace tolvan {

// The target is an orderboard desc id, not a building id. Quick help looks up the building through
// the board's desc, except for the second board in the head-up display, whose button it points at.
class ConditionCompleteOrders final : public ConditionKind<CounterTargetCondition, ConditionTypes::CompleteOrders, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.complete_orders"; }
};

class ConditionGetOrderboardChest final : public ConditionKind<CounterTargetCondition, ConditionTypes::GetOrderboardChest, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.get_orderboard_chest"; }
};

class ConditionFillCargoCrate final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::FillCargoCrate, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.fill_cargo_crate"; }
};

class ConditionCompleteCargoBoat final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::CompleteCargoBoat, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.complete_cargo_boat"; }
};

class ConditionAskForCargoHelp final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::AskForCargoHelp, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.ask_for_cargo_help"; }
};

// Unlike the other cargo objectives, quick help opens the friend list on its HelpFriends tab
// instead of pointing at the cargo board.
class ConditionFillFriendCargoCrate final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::FillFriendCargoCrate, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.fill_friend_cargo_crate"; }
};

}  // namespace tolvan
