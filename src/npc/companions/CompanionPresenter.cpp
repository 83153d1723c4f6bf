/*
 * Builds one line of text from the farm companions in the scene and registers the function that
 * builds it with the UI presenter under the key "companion".
 */
#include "npc/companions/CompanionPresenter.h"

#include "core/loca/Loca.h"
#include "engine/ui/UiPresenter.h"
#include "engine/scene/GameObject.h"
#include "npc/CompanionStorage.h"
#include "npc/companions/FarmCompanionView.h"
#include "npc/companions/LocalCompanionAiBehaviour.h"
#include "npc/records/CompanionDesc.h"

namespace tolvan {

namespace {

// Placement is checked first, so a companion without its place is reported as waiting whatever its
// behaviour says. A placed one with no behaviour, or an idle one, ends at "sitting".
std::string Doing(const FarmCompanionView& view) {
    if (!view.IsPlaced()) return "waiting for its place";
    const LocalCompanionAiBehaviour* ai = view.AiBehaviour();
    const CompanionState state = ai != nullptr ? ai->GetState() : CompanionState::IDLE;
    switch (state) {
        case CompanionState::WALKING: return "walking";
        case CompanionState::RUNNING: return "running";
        case CompanionState::ROAMING: return "roaming";
        case CompanionState::IDLE: break;
    }
    return "sitting";
}

}  // namespace

std::string CompanionPresenter::Summary() {
    std::string text;
    for (const FarmCompanionView* view : engine::GameObject::FindObjectsOfType<FarmCompanionView>()) {
        const CompanionDesc* desc = view->CompanionDesc();
        // A view without a record has no name to show, so it is skipped before the separator is
        // added.
        if (desc == nullptr) continue;
        if (!text.empty()) text += "; ";
        text += CompanionStorage::GetCompanionName(*desc);
        text += view->IsEquippedByMe() ? " follows the farmer, " : " on its own, ";
        text += Doing(*view);
    }
    return text;
}

void CompanionPresenter::Install() { engine::UiPresenter::SetSummary("companion", &CompanionPresenter::Summary); }

}  // namespace tolvan
