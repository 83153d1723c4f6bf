#pragma once

// One objective of a quest, as the quest's design record lists it. The record's class says
// what the player has to do and its fields how often and with what; the progress lives in
// the quest record's sub-task of the same index.

#include <functional>
#include <string>
#include <vector>

#include "quests/records/ConditionTypes.h"

namespace tolvan {

class StringPair;

class Condition {
public:
    virtual ~Condition() = default;

    ConditionTypes conditionType = ConditionTypes::ItemSilo;
    // A text key that stands for the objective text; empty for none.
    std::string conditionLoca;

    // The key of the generic objective text; "N/A" for kinds that only have `conditionLoca`.
    virtual std::string ObjectiveLocaKey() const = 0;
    // Appends this objective's placeholder values, each key ending in `suffix` (the
    // objective's index in its quest).
    virtual void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const = 0;
    virtual bool SupportsQuickHelp() const { return true; }
    virtual void ExecuteQuickHelp() const {}

    // Runs the guidance of the kinds that carry an action; the quick help installs it.
    static inline std::function<void(const Condition&)> QuickHelpAction;

    // The record's class, as the design data names it.
    std::string ToString() const;

protected:
    explicit Condition(ConditionTypes type) : conditionType(type) {}
};

}  // namespace tolvan
