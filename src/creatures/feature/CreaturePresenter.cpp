/*
 * Counts the creatures in one pass and turns the totals into a line of text, adding the rarer
 * activities only when they occur.
 */
#include "creatures/feature/CreaturePresenter.h"

#include <fmt/format.h>

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"

namespace tolvan {

std::string CreaturePresenter::Summary() {
    int active = 0;
    int culled = 0;
    int fleeing = 0;
    int visiting = 0;
    int reacting = 0;
    for (const CreatureBehaviour* creature : engine::GameObject::FindObjectsOfType<CreatureBehaviour>()) {
        // The conditional yields the counter itself, so the increment lands on the chosen one. The
        // states below are counted apart from this, so a culled creature can also count as
        // fleeing.
        ++(creature->AiEnabled() ? active : culled);
        if (creature->GetState() == CreatureState::FLEE_FROM_PLAYER) ++fleeing;
        if (creature->GetState() == CreatureState::VISIT_POINT_OF_INTEREST) ++visiting;
        if (creature->GetState() == CreatureState::PLAY_CLICK_REACTION) ++reacting;
    }
    if (active + culled == 0) return {};
    // Five creatures, two with their AI off and one fleeing, give "3 active, 2 culled, 1 fleeing
    // from the farmer".
    std::string text = fmt::format("{} active, {} culled", active, culled);
    if (fleeing > 0) text += fmt::format(", {} fleeing from the farmer", fleeing);
    if (visiting > 0) text += fmt::format(", {} at a point of interest", visiting);
    if (reacting > 0) text += fmt::format(", {} reacting to a tap", reacting);
    return text;
}

// Passes the function rather than its text, so each call counts anew.
void CreaturePresenter::Install() { engine::UiPresenter::SetSummary("creatures", &CreaturePresenter::Summary); }

}  // namespace tolvan
