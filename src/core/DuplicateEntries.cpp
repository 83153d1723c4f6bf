#include "core/DuplicateEntries.h"

#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/LogRateLimit.h"
#include "engine/app/Log.h"

namespace tolvan {

void DuplicateEntries::Add(std::int64_t id) {
    if (count == 0) firstId = id;
    ++count;
}

namespace {

// One limit per owner: a server flooding one list with repeats does not silence the others.
// Never destroyed, so that no summary is written while the log itself goes away.
using Limits = std::map<std::string, std::unique_ptr<LogRateLimit>, std::less<>>;

Limits& AllLimits() {
    static auto* limits = new Limits();
    return *limits;
}

LogRateLimit& LimitFor(std::string_view owner) {
    Limits& limits = AllLimits();
    auto found = limits.find(owner);
    if (found == limits.end()) {
        const std::string what = fmt::format("{}: duplicate entries in server lists", owner);
        found = limits.emplace(std::string(owner), std::make_unique<LogRateLimit>(what)).first;
    }
    return *found->second;
}

}  // namespace

void DuplicateEntries::ResetLimits() {
    for (auto& [owner, limit] : AllLimits()) limit->Forget();
    AllLimits().clear();
}

void DuplicateEntries::Report() {
    if (count == 0) return;
    if (!LimitFor(owner).Admit()) {
        count = 0;
        return;
    }
    engine::Debug::LogErrorFormat("{}: {} duplicate {} in one list (first: {} {}); keeping the {} of each", owner,
                                  count, count == 1 ? "entry" : "entries", what, firstId,
                                  keep == Keep::Last ? "last" : "first");
    count = 0;
}

}  // namespace tolvan
