#pragma once

// What every objective class fixes besides its text key: its own kind and whether it offers
// quick help, and with an action or without.

#include "core/OptionalHook.h"
#include "quests/records/CounterCondition.h"

namespace tolvan {

enum class QuickHelpSupport { Action, None, NoAction };

template <class Base, ConditionTypes Type, QuickHelpSupport Help>
class ConditionKind : public Base {
public:
    bool SupportsQuickHelp() const override { return Help != QuickHelpSupport::None; }
    void ExecuteQuickHelp() const override {
        if constexpr (Help == QuickHelpSupport::Action) CallHook(Condition::QuickHelpAction, "Condition", "the quick help", *this);
    }

protected:
    // The design data may name the kind again; a record that leaves it out still has its own.
    ConditionKind() : Base(Type) {}
};

}  // namespace tolvan
