/*
 * Keeps the last server state of each cooking minigame and answers questions about it. Server
 * messages enter through Update, which stores the state and announces it on the event bus. Queries
 * fall back on the design records for minigames the server has not mentioned yet, and matching
 * ingredients to a dish uses those records alone.
 */
#include "minigames/ComboMinigames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ComboDesc.h"

namespace tolvan {

namespace {

// Null both when no FrontEnd exists yet and when the id has no record, so callers treat the two
// alike.
template <typename T>
std::shared_ptr<T> Record(int32_t descId) {
    return FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<T>(descId) : nullptr;
}

void LogNoDesc(int32_t descId) {
    engine::Debug::LogError("No valid ComboMinigameDesc found for descId '" + std::to_string(descId) + "'");
}

// Takes one occurrence of each of the dish's ingredients from what was provided.
bool UsesExactly(const ComboDesc& dish, std::span<const int32_t> providedIngredients) {
    std::vector<int32_t> provided(providedIngredients.begin(), providedIngredients.end());
    // With equal sizes, finding every dish ingredient leaves nothing over. For a dish {1, 1, 2}
    // and provided {1, 2, 2}, the first 1 is erased, the second is not found, and the match fails.
    if (dish.ingredients.size() != provided.size()) return false;
    for (const int32_t ingredient : dish.ingredients) {
        const auto found = std::find(provided.begin(), provided.end(), ingredient);
        if (found == provided.end()) return false;
        provided.erase(found);
    }
    return true;
}

}  // namespace

void ComboMinigames::UpdateAll(const protocol::ComboMinigameListResponseModule& response) {
    data.clear();
    for (const auto& state : response.states) Update(state);
}

void ComboMinigames::Update(const protocol::ComboMinigameResponseModule& response) {
    const auto stored = data.insert_or_assign(response.descId, response).first;
    // Points into the map, whose nodes stay put when others are added. UpdateAll's clear ends its
    // life, so listeners must not keep it.
    const protocol::ComboMinigameResponseModule* payload = &stored->second;
    Game::EventBus().Post<TolvanEvent::OnComboMinigamesUpdate>(payload);
}

std::optional<protocol::ComboMinigameResponseModule> ComboMinigames::GetMinigameState(int32_t descId) const {
    if (const auto found = data.find(descId); found != data.end()) return found->second;
    const auto desc = Record<ComboMinigameDesc>(descId);
    if (desc == nullptr) {
        LogNoDesc(descId);
        return std::nullopt;
    }
    protocol::ComboMinigameResponseModule fresh;
    fresh.descId = descId;
    fresh.resultComboDescId = -1;
    // Clamped because the message field has 8 bits: 200 becomes 127 instead of wrapping to -56.
    fresh.attempts = static_cast<int8_t>(std::clamp(desc->attempts, -128, 127));
    fresh.comboCooldownEnd = 0;
    fresh.attemptsCooldownEnd = 0;
    return fresh;
}

bool ComboMinigames::IsOnCooldown(int32_t descId) const {
    const auto state = GetMinigameState(descId);
    if (!state) return true;
    const int64_t now = ServerTime::GetCurrentServerTime();
    // The end moments are exclusive: at exactly the end time the station is free. A fresh state's
    // zeros therefore mean no cooldown.
    return now < state->attemptsCooldownEnd || now < state->comboCooldownEnd;
}

int32_t ComboMinigames::GetComboFromIngredients(std::span<const int32_t> knownCombos,
                                                std::span<const int32_t> providedIngredients) {
    for (const int32_t known : knownCombos) {
        const auto dish = Record<ComboDesc>(known);
        if (dish != nullptr && UsesExactly(*dish, providedIngredients)) return known;
    }
    return FailureComboDescId;
}

}  // namespace tolvan
