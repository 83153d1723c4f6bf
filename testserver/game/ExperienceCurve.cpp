/*
 * Turns a list of experience steps into two lookups that both add up the steps: from a total to
 * its level, and from a level to its starting total.
 */
#include "testserver/game/ExperienceCurve.h"

#include <algorithm>

namespace tolvan::testserver {

ExperienceCurve::ExperienceCurve(const DesignRecords& records, std::int32_t descId) {
    const nlohmann::json* record = records.Find(descId);
    if (record == nullptr || records.TypeOf(descId) != "Tolvan.ExperienceDesc") return;
    known = true;
    maxLevel = record->value("maxLevel", 0);
    for (const auto& level : record->value("levels", nlohmann::json::array()))
        steps.push_back(level.is_object() ? level.value("relativeExperience", std::int64_t{0}) : 0);
}

int ExperienceCurve::LevelFor(std::int64_t total) const {
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        sum += steps[k];
        // With steps 0, 100, 200 and a total of 100, the sums are 0, 100, 300; k = 2 is the first
        // above it, so the level is 2, and StartOf(2) is 0 + 100.
        if (sum > total) return std::max(1, static_cast<int>(k));
    }
    return std::max(1, maxLevel);
}

std::optional<std::int64_t> ExperienceCurve::StartOf(int level) const {
    if (level < 1 || level > maxLevel || static_cast<std::size_t>(level) > steps.size()) return std::nullopt;
    std::int64_t sum = 0;
    for (int k = 0; k < level; ++k) sum += steps[static_cast<std::size_t>(k)];
    return sum;
}

}  // namespace tolvan::testserver
