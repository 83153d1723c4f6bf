#pragma once

// The bases every objective kind builds on: a count, optionally of one desc.

#include <cstdint>
#include <string>
#include <vector>

#include "quests/records/Condition.h"

namespace tolvan {

class ObjDesc;

class CounterCondition : public Condition {
public:
    // How often, or how much.
    int32_t targetCount = 0;

    // The count ("conditioncount" + suffix).
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;

    // The name key a text shows for `desc` counted `count` times: the plural one for more
    // than one of a desc that has plural names.
    static const std::string& NameFor(const ObjDesc& desc, int32_t count);

protected:
    using Condition::Condition;
};

class CounterTargetCondition : public CounterCondition {
public:
    // The desc the objective is about.
    int32_t targetDescId = 0;

    // The count, the target's id ("conditiondescid") and, when the design data knows it,
    // its name ("conditionname").
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;

protected:
    using CounterCondition::CounterCondition;
};

class CounterNoTargetCondition : public CounterCondition {
protected:
    using CounterCondition::CounterCondition;
};

// The count of any objective (every kind counts); 0 for none.
int32_t TargetCountOf(const Condition* condition);
// The target desc of an objective about one desc; 0 for other kinds and for none.
int32_t TargetDescIdOf(const Condition* condition);

}  // namespace tolvan
