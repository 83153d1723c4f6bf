/*
 * Derives running, ready and progress states from the server's slot list and the server clock.
 * SetProductionData swaps the list in and announces it at once, while Update compares the derived
 * states with those of its previous call and posts the differences. Time alone can thus trigger an
 * event, without a new list.
 */
#include "production/Production.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

// With start 10000 and duration 2500, which counts as 2000, 500 are left at 11500 and 0 from 12000
// on. Before the start the result exceeds the duration: 3000 at 9000.
int64_t Production::Remaining(const protocol::ProductionSlotModule& slot, int64_t now) {
    return std::max<int64_t>(0, slot.startTime + DurationMillis(slot) - now);
}

float Production::Progress(const protocol::ProductionSlotModule& slot, int64_t now) {
    const int64_t total = DurationMillis(slot);
    // Also keeps the division below from a zero total.
    if (total <= 0) return slot.startTime <= now ? 1.0f : 0.0f;
    // Start 10000, duration 4000, now 11000: 3000 remain, so 0.25 is done. A start still ahead
    // gives a negative share, which the clamp turns into 0.
    const double done = 1.0 - static_cast<double>(Remaining(slot, now)) / static_cast<double>(total);
    return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

void Production::SetProductionData(std::vector<protocol::ProductionSlotModule> slots) {
    productionQueue = std::move(slots);
    // Until the first list arrives Update posts nothing; an empty list counts as arrived.
    hasQueue = true;
    OnProductionChanged.Post();
}

bool Production::AnyProductionFinished() const {
    const protocol::ProductionSlotModule* first = FirstSlot();
    // An empty first slot gives false even when a later slot is ready.
    return first != nullptr && IsReady(*first, ServerTime::GetCurrentServerTime());
}

bool Production::AnyProductionActive() const { return AnyProductionActive(ServerTime::GetCurrentServerTime()); }

bool Production::AnyProductionActive(int64_t now) const {
    return std::any_of(productionQueue.begin(), productionQueue.end(), [now](const auto& slot) {
        // IsRunning looks at times only, so the empty slot must be ruled out here.
        return slot.recipeDescId != EmptyRecipe && IsRunning(slot, now);
    });
}

bool Production::AnySlotEmpty() const {
    return std::any_of(productionQueue.begin(), productionQueue.end(),
                       [](const auto& slot) { return slot.recipeDescId == EmptyRecipe; });
}

int Production::GetReadyProductCount() const { return GetReadyProductCount(ServerTime::GetCurrentServerTime()); }

int Production::GetReadyProductCount(int64_t now) const {
    return static_cast<int>(std::count_if(productionQueue.begin(), productionQueue.end(),
                                          [now](const auto& slot) { return IsReady(slot, now); }));
}

std::vector<int32_t> Production::GetReadyResultDescIds() const {
    std::vector<int32_t> ids;
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const auto& slot : productionQueue) {
        if (!IsReady(slot, now)) continue;
        const auto recipe =
            FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(slot.recipeDescId) : nullptr;
        // Such a slot still counts in GetReadyProductCount, so this list can be shorter than that
        // count.
        if (!recipe) {
            engine::Debug::LogError("Production: the ready slot's recipe " + std::to_string(slot.recipeDescId) +
                                    " is not in the design data; its good is not shown");
            continue;
        }
        ids.push_back(recipe->result.descId);
    }
    return ids;
}

void Production::Update() {
    if (!hasQueue) return;
    // One reading serves both checks, so a slot cannot count as running and ready in the same
    // pass.
    const int64_t now = ServerTime::GetCurrentServerTime();
    const bool active = AnyProductionActive(now);
    // The remembered state starts as false, so a first list with nothing running posts no change.
    if (active != lastActiveState) OnProductionStateChanged.Post(active);
    lastActiveState = active;
    const int ready = GetReadyProductCount(now);
    if (ready != lastReadyProductCount) OnReadyProductionsChanged.Post(GetReadyResultDescIds());
    lastReadyProductCount = ready;
}

}  // namespace tolvan
