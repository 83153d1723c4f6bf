/*
 * Finds the view a tutorial should point at, either the one from the last quick help or the
 * nearest that fits a target description id. The target comes from the caller's override or from
 * the quest's first condition. FindClosestView then gathers the registered views that
 * CandidateCount accepts and returns the one closest to the origin. When there is no usable target
 * or no match, it logs an error and returns null.
 */
#include "tutorial/views/FindViewHelper.h"

#include <limits>
#include <string>

#include "avatars/FarmerView.h"
#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "quests/QuickHelp.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

namespace {

// The condition's class as the code names it, without the design data's prefix.
std::string ClassName(const Condition& condition) {
    std::string name = condition.ToString();
    constexpr std::string_view prefix = "Tolvan.";
    // Turns a name such as "Tolvan.ConditionPlantSeed" into "ConditionPlantSeed"; names without
    // the prefix stay whole.
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

bool IsCropCycle(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr && frontEnd->DesignDB().GetById<CropCycleDesc>(descId) != nullptr;
}

bool IsPlantSeedQuest(const QuestDesc* questDesc) {
    // Sowing names the crop cycle as its target, not the plot the seed goes on.
    return questDesc != nullptr && !questDesc->conditions.empty() &&
           dynamic_cast<const ConditionPlantSeed*>(questDesc->conditions.front().get()) != nullptr;
}

// How often the view is a candidate for the target: a plot a seed may go on counts once for
// each entry of its crop list that names the seed.
int CandidateCount(const ObjView& view, int32_t target, bool cropCycle, bool plantSeed, bool ignoreConstructionSites) {
    if (view.DescId() == target) return 1;
    if (!ignoreConstructionSites) {
        if (const auto* site = dynamic_cast<const ConstructionSiteView*>(&view))
            return site->BuildingDescId == target ? 1 : 0;
    }
    if (!cropCycle) return 0;
    const auto* plot = dynamic_cast<const PlotBuildingView*>(&view);
    if (plot == nullptr) return 0;
    // Outside a sowing quest, a plot fits while the target crop is growing on it. For a sowing
    // quest the plot must be empty, as the check below requires.
    if (!plantSeed) return plot->CurrentCropCycle() != nullptr && plot->CurrentCropCycle()->id == target ? 1 : 0;
    const PlotBuildingDesc* plotDesc = plot->ObjDescAsPlot();
    if (plot->CurrentCropCycle() != nullptr || plotDesc == nullptr) return 0;
    int count = 0;
    // With crops 5, 7, 5 and target 5 the count is 2. Repeats do not change which view is closest.
    for (int32_t crop : plotDesc->crops) count += crop == target ? 1 : 0;
    return count;
}

}  // namespace

ObjView* FindViewHelper::FindClosestView(bool useViewIdFromLastQuickHelp, int32_t overrideQuestDescId,
                                         const QuestDesc* questDesc,
                                         const std::vector<engine::Vector3>& closestViewOrigin,
                                         bool ignoreConstructionSites) {
    // In this mode the quest, the override and the distance play no part.
    if (useViewIdFromLastQuickHelp) {
        if (QuickHelp::LastQuickHelpViewId < 0) {
            engine::Debug::LogError("ShowArrowOnObjectAddonElement: useViewIdFromLastQuickHelp set, but no view-id set?");
            return nullptr;
        }
        return ObjViewRegistry::Instance().GetView(QuickHelp::LastQuickHelpViewId).Get();
    }
    int32_t target = overrideQuestDescId;
    // A negative override means none was given. An override replaces only the target; whether this
    // is a sowing quest is still read from questDesc.
    if (target < 0) {
        target = questDesc != nullptr ? QuestDescUtils::GetConditionDescId(*questDesc, 0) : -1;
        if (target < 0) {
            const std::string type =
                questDesc != nullptr && !questDesc->conditions.empty() && questDesc->conditions.front() != nullptr
                    ? ClassName(*questDesc->conditions.front())
                    : "none";
            engine::Debug::LogError(
                "ShowArrowOnObjectAddonElement: First condition is not of type with descId (does not setup "
                "'conditiondescid0'). Cannot extract target descId! Type: " + type);
            return nullptr;
        }
    }
    const bool cropCycle = IsCropCycle(target);
    const bool plantSeed = IsPlantSeedQuest(questDesc);
    std::vector<ObjView*> candidates;
    for (const engine::Handle<ObjView>& handle : ObjViewRegistry::Instance().GetViews<ObjView>()) {
        ObjView* view = handle.Get();
        if (view == nullptr) continue;
        for (int k = CandidateCount(*view, target, cropCycle, plantSeed, ignoreConstructionSites); k > 0; --k)
            candidates.push_back(view);
    }
    if (candidates.empty()) {
        engine::Debug::LogError(
            "ShowArrowOnObjectAddonElement (Or another caller to FindClosestView): Did not find any view of type: " +
            std::to_string(target));
        return nullptr;
    }
    // The distance is measured from the first given origin, else from the player's farmer, else
    // from the world's zero point.
    engine::Vector3 origin{};
    if (!closestViewOrigin.empty()) {
        origin = closestViewOrigin.front();
    } else if (const FarmerView* me = Game::Me().Get()) {
        origin = me->Position();
    }
    ObjView* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (ObjView* view : candidates) {
        // Squared distances sort the same way as real ones and save the square root.
        const float distance = engine::Vector3(view->Position() - origin).sqrMagnitude();
        // The first candidate is taken whatever its distance, so the result is not null here. On a
        // tie the earlier view stays: squared distances 9, 4, 4 give the second.
        if (closest == nullptr || distance < best) {
            closest = view;
            best = distance;
        }
    }
    return closest;
}

}  // namespace tolvan
