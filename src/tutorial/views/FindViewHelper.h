#pragma once

// The scene view a tutorial step points at for a quest: the closest view of the desc the
// quest is about, or the view the last quick help pointed at.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan {

class ObjView;
class QuestDesc;

class FindViewHelper {
public:
    FindViewHelper() = delete;

    // The target desc is `overrideQuestDescId` when 0 or more, else that of the quest's first
    // condition. Candidates are the views of that desc, construction sites of it (unless
    // ignored) and, for a crop cycle, the plots a plant-seed quest can sow it on or that grow
    // it. The closest to the first origin (or the own farmer) wins, the earlier on a tie.
    // Nothing found is logged and gives none.
    static ObjView* FindClosestView(bool useViewIdFromLastQuickHelp, int32_t overrideQuestDescId,
                                    const QuestDesc* questDesc, const std::vector<engine::Vector3>& closestViewOrigin,
                                    bool ignoreConstructionSites);
};

}  // namespace tolvan
