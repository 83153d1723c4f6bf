/*
 * Covers the help buttons of the active quests' subtasks with buttons of its own. On activation it
 * asks the UI registry to run an action on each matching help button; that action builds a cover,
 * which is moved over the original one frame later. A press looks the quest up by id, takes the
 * condition at the pressed index, finds a view for its target and points an arrow at it. The
 * useSpecialQuickhelp flag decides both where distances are measured from and whether the camera
 * moves. The covers are kept as handles in clonedUiElements until deactivation destroys them.
 */
#include "tutorial/elements/OverrideQuestHelpersAddonElement.h"

#include <limits>
#include <string>

#include "avatars/FarmerView.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "production/harvesting/HarvestableObjView.h"
#include "quests/Quests.h"
#include "quests/conditions/ItemConditions.h"
#include "render/CameraBehaviourManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/kernel/ClickConsumer.h"
#include "ui/kernel/TolvanButton.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

using namespace tutorial_elements;

void OverrideQuestHelpersAddonElement::RegisterType() {
    // The initialiser of a function-local static runs once, however often RegisterType is called,
    // and it registers the base type before the derived type that refers to it.
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = OverrideQuestHelpersAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.OverrideQuestHelpersAddonElement")
            .Base<TutorialAddonElement>()
            .Field("registeredUiElementPrefix", &E::registeredUiElementPrefix)
            .Field("cloneIdentifierPrefix", &E::cloneIdentifierPrefix)
            .Field("useSpecialQuickhelp", &E::useSpecialQuickhelp);
        return true;
    }();
    (void)registered;
}

void OverrideQuestHelpersAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    clonedUiElements.clear();
    for (const Quest& quest : Game::Quests().Active) {
        const int32_t questDescId = quest.Desc->id;
        for (int i = 0; i < static_cast<int>(quest.SubTasks.size()); ++i) {
            // The third subtask of a quest with desc id 12 gives the suffix "12.2". Cover builds
            // the clone's name from the same two numbers.
            const std::string suffix = std::to_string(questDescId) + "." + std::to_string(i);
            Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
                OnScreenQuests::QuickHelpIdentifierPrefix + suffix,
                [self = engine::Handle<OverrideQuestHelpersAddonElement>(this), questDescId,
                 i](engine::GameObject& helpButton) {
                    // The registry may run this action well after activation, so a button that
                    // turns up once the step is gone or no longer active gets no cover.
                    if (self && self->IsActive()) self->Cover(helpButton, questDescId, i);
                });
        }
    }
}

void OverrideQuestHelpersAddonElement::Cover(engine::GameObject& helpButton, int32_t questDescId, int index) {
    engine::GameObject* clone = engine::GameObject::CreateWithRectTransform(
        CloneNamePrefix + std::to_string(questDescId) + "." + std::to_string(index));
    // The cover ends up as a sibling of the original button, so it must opt out of layout;
    // otherwise a layout group on that parent would give it a slot of its own and shift the rows.
    clone->AddComponent<engine::LayoutElement>()->ignore = true;
    auto* button = clone->AddComponent<TolvanButton>();
    clone->AddComponent<NoGraphicTarget>();
    // Recorded before the cover is placed, so a deactivation in the frame between still finds and
    // destroys it.
    clonedUiElements.emplace_back(clone);
    button->IgnoreTutorialLock = true;
    // The quest list is rebuilt on every server update: the press looks the quest up anew.
    button->AddListener([self = engine::Handle<OverrideQuestHelpersAddonElement>(this), questDescId, index] {
        if (!self) return;
        // If the quest has left the active list since the cover was made, the press does nothing.
        if (const Quest* quest = Game::Quests().TryGetActiveQuest(questDescId)) self->HandleQuickHelp(*quest, index);
    });
    // The popout lays its rows out in this frame; the cover follows once they stand.
    AfterFrames(*this, 1,
                [cover = engine::Handle<engine::GameObject>(clone), original = engine::Handle<engine::GameObject>(
                                                                         &helpButton)] {
                    // Either object may have been destroyed during the frame of waiting.
                    if (!cover || !original) return;
                    engine::Transform* target = original->transform();
                    // Parenting comes before the position: with false the local values are kept,
                    // so a world position set earlier would shift under the new parent.
                    cover->transform()->SetParent(target->parent(), false);
                    cover->transform()->SetPosition(target->position());
                    cover->transform()->SetLocalScale(target->localScale());
                    // The size is taken from the laid-out rect and not from the original's own
                    // size delta, which is relative to its anchors and would not be the full size
                    // on a stretched button.
                    const auto* from = dynamic_cast<const engine::RectTransform*>(target);
                    if (auto* to = dynamic_cast<engine::RectTransform*>(cover->transform()); from && to)
                        to->SetSizeDelta(from->rect().size());
                });
}

// The same index addresses the subtask and the condition. A completed subtask, an index outside
// the conditions and a null condition all end quietly; a condition of another kind or a target
// without a view is logged. A null subtask does not stop the lookup.
void OverrideQuestHelpersAddonElement::HandleQuickHelp(const Quest& quest, int index) {
    const ISubTask* task = quest.SubTaskAt(index);
    if (task != nullptr && task->IsCompleted()) return;
    const auto& conditions = quest.Desc->conditions;
    const Condition* condition =
        index >= 0 && index < static_cast<int>(conditions.size()) ? conditions[index].get() : nullptr;
    if (condition == nullptr) return;
    const auto* interaction = dynamic_cast<const ConditionInteraction*>(condition);
    // The type tag and the class must both say interaction: the tag alone would not give access to
    // targetDescId.
    if (condition->conditionType != ConditionTypes::Interaction || interaction == nullptr) {
        engine::Debug::LogWarningFormat("FTUE OverrideQuestHelpers: Condition type {0} not allowed during the tutorial",
                                        static_cast<int32_t>(condition->conditionType));
        return;
    }
    ObjView* view = GetClosestViewForDescId(interaction->targetDescId);
    if (view == nullptr) {
        engine::Debug::LogError("OverrideQuestHelpers - HandleQuickHelp: Could not find object with descId" +
                                std::to_string(interaction->targetDescId));
        return;
    }
    if (TutorialArrowUi* arrow = TutorialArrowUi::Create(ArrowDirections::Top))
        arrow->SetWorldPosition(*view->gameObject(), false, true);
    // The arrow is already up at this point, so this return skips only the zoom reset and the
    // camera move.
    if (useSpecialQuickhelp) return;
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) {
        camera->ResetZoomlevel();
        camera->FocusOnPosition(view->Position());
    }
}

// Starts from the player's position, or from the zero vector without a farmer view. In the special
// mode the point hit by a ray through the screen centre replaces it; if the level, the camera or a
// hit is missing, the earlier origin stands.
engine::Vector3 OverrideQuestHelpersAddonElement::SearchOrigin() const {
    engine::Vector3 origin{};
    if (const FarmerView* me = Game::Me().Get()) origin = me->Position();
    if (!useSpecialQuickhelp) return origin;
    const LevelController* level = Game::LevelController().Get();
    const engine::Camera* camera = level != nullptr ? level->CamMain.Get() : nullptr;
    if (camera == nullptr) return origin;
    // The halves are whole pixels because the division is done on integers: a screen of 1080 by
    // 2341 gives (540, 1170).
    const engine::Vector3 centre(static_cast<float>(engine::Screen::Width() / 2),
                                 static_cast<float>(engine::Screen::Height() / 2), 0.0f);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ScreenPointToRay(centre), hit)) origin = hit.point;
    return origin;
}

ObjView* OverrideQuestHelpersAddonElement::GetClosestViewForDescId(int32_t descId) const {
    const engine::Vector3 origin = SearchOrigin();
    ObjView* nearest = nullptr;
    ObjView* site = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Handle<ObjView>& handle : ObjViewRegistry::Instance().GetViews<ObjView>()) {
        ObjView* view = handle.Get();
        if (view == nullptr) continue;
        if (const auto* harvestable = dynamic_cast<const HarvestableObjView*>(view);
            harvestable != nullptr && !harvestable->IsHarvestable())
            continue;
        // A site is matched by the building it will become, not by its own desc id. There is no
        // continue here, so the same view can still compete below if its own id matches.
        if (const auto* construction = dynamic_cast<const ConstructionSiteView*>(view);
            construction != nullptr && construction->BuildingDescId == descId)
            site = view;
        if (view->DescId() != descId) continue;
        // Squared distances sort like real ones without a square root: an offset of (3, 0, 4)
        // gives 25 and beats (6, 0, 0) with 36.
        const float distance = engine::Vector3(view->Position() - origin).sqrMagnitude();
        // The null test accepts the first match whatever its distance. The strict comparison keeps
        // the earlier view on a tie.
        if (nearest == nullptr || distance < best) {
            nearest = view;
            best = distance;
        }
    }
    return nearest != nullptr ? nearest : site;
}

void OverrideQuestHelpersAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // Covers are destroyed only if the step is active; the handle test skips those that went away
    // together with their popout.
    if (IsActive()) {
        for (const engine::Handle<engine::GameObject>& clone : clonedUiElements)
            if (clone) engine::Object::Destroy(clone.Get());
        clonedUiElements.clear();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
