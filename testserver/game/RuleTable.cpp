/*
 * Maps each request class to its handler by the address of its ClassInfo, so a lookup matches
 * exactly that class and not a base class.
 */
#include "testserver/game/RuleTable.h"

#include <stdexcept>

#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

void RuleTable::AddClass(const protocol::ClassInfo& info, Rule rule) {
    // emplace keeps the first rule when the key is taken, so a duplicate throws instead of
    // replacing it.
    if (!rules.emplace(&info, std::move(rule)).second)
        throw std::logic_error(std::string("a second rule for ") + info.name);
}

const RuleTable::Rule* RuleTable::Find(const protocol::ClassInfo& info) const {
    const auto it = rules.find(&info);
    return it != rules.end() ? &it->second : nullptr;
}

std::vector<std::string> RuleTable::Classes() const {
    std::vector<std::string> names;
    for (const auto& [info, rule] : rules) names.emplace_back(info->name);
    return names;
}

RuleTable RuleTable::Standard() {
    RuleTable table;
    RegisterAllRules(table);
    return table;
}

}  // namespace tolvan::testserver
