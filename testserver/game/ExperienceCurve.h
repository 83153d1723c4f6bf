#pragma once

// A player experience curve (desc 90001 by default) as the server reads it: the level a
// total reaches, by the same rule as the client's curve.

#include <cstdint>
#include <optional>
#include <vector>

#include "testserver/game/DesignRecords.h"

namespace tolvan::testserver {

class ExperienceCurve {
public:
    // Empty (IsKnown() false) when the records hold no curve of that id.
    ExperienceCurve(const DesignRecords& records, std::int32_t descId);

    bool IsKnown() const { return known; }
    // The first level whose running sum of steps exceeds the total; the highest level when
    // none does.
    int LevelFor(std::int64_t total) const;
    // The least total at which `level` is reached; nullopt for a level the curve does not have.
    std::optional<std::int64_t> StartOf(int level) const;

private:
    bool known = false;
    int maxLevel = 0;
    std::vector<std::int64_t> steps;
};

}  // namespace tolvan::testserver
