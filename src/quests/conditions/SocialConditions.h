/*
 * Declares objectives that mostly use the base without a target, since the deed itself is what
 * counts. Just the two marked QuickHelpSupport::Action, for adding a friend and sending a gift,
 * have an entry in the quick help table, and both open the friend list. Marking a further class
 * that way calls for an entry there as well.
 */
#pragma once

// Objectives played with friends and other players, and with the own avatar.

#include "quests/records/ConditionKind.h"

namespace tolvan {

// The class name and its type are worded differently: the type is ConditionTypes::AddFriend.
class ConditionFriendAdd final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::AddFriend, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.addfriend"; }
};

class ConditionFriendExpGained final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::FriendExpGained, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.friendexp"; }
};

class ConditionMeetPlayer final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::MeetPlayer, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.meetplayer"; }
};

// One of the two classes here with a target desc, the other being ConditionInviteFriendToZone.
class ConditionHarvestTogether final : public ConditionKind<CounterTargetCondition, ConditionTypes::HarvestTogether, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.harvesttogether"; }
};

class ConditionInviteFriendToZone final : public ConditionKind<CounterTargetCondition, ConditionTypes::InviteFriendToZone, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.invitefriendtozone"; }
};

class ConditionFinishQuestTogether final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::FinishQuestTogether, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.finishquesttogether"; }
};

// The friend list opens without a chosen tab, unlike the help for filling a friend's cargo crate.
class ConditionSendGift final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::SendGift, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.send_gift"; }
};

class ConditionUseEmote final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::UseEmote, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.use_emote"; }
};

// "N/A" stands in place of a heading key, as it does for the text-only and void objectives.
class ConditionCharacterModification final : public ConditionKind<CounterNoTargetCondition, ConditionTypes::CharacterModification, QuickHelpSupport::None> {
public:
    std::string ObjectiveLocaKey() const override { return "N/A"; }
};

}  // namespace tolvan
