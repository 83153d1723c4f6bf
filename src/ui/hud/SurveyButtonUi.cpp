/*
 * Shows a button that opens the survey link, and makes it bounce for a while when survey data
 * arrives. Start wires the press and the tooltip and sets the first visibility; after that each
 * SurveyUpdate event runs OnSurveyUpdate, which checks visibility again and starts the bounce. The
 * link is read from Game whenever it is needed and is not kept here.
 */
#include "ui/hud/SurveyButtonUi.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/ui/RectTransform.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialHacks.h"
#include "ui/widgets/ExternalLink.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

// Hashed once, so that SetBounce can address the animator's parameter by number.
const std::int32_t SurveyButtonUi::BoolBounceNameHash = engine::Animator::StringToHash(BoolBounceName);

void SurveyButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<SurveyButtonUi>("Tolvan.SurveyButtonUi")
            .Base<BaseUi>()
            .Field("BounceDurationOnUpdate", &SurveyButtonUi::BounceDurationOnUpdate)
            .Field("button", &SurveyButtonUi::button)
            .Field("animator", &SurveyButtonUi::animator);
        return true;
    }();
    (void)registered;
}

// Both conditions must hold: a link is present and the tutorial is completed.
bool SurveyButtonUi::ShouldDisplay() { return !Game::SurveyURL().empty() && TutorialHacks::HasTutorialCompleted(); }

void SurveyButtonUi::Start() {
    if (TolvanButton* own = button.Get()) {
        auto* trigger = own->gameObject()->GetComponent<PointerEventsTrigger>();
        // A trigger already on the button is reused; one is added only when it is missing.
        if (trigger == nullptr) trigger = own->gameObject()->AddComponent<PointerEventsTrigger>();
        if (const VisualDB* visuals = GetVisualDb()) trigger->SetTooltipTriggerDelayMillis(visuals->TooltipDelayMillis);
        // The survey opens on pointer down, not on release. The handler keeps a handle instead of
        // a raw pointer and checks it at each press, because the component may be gone by then.
        trigger->OnPointerDownHandler.Subscribe(
            [self = engine::Handle<SurveyButtonUi>(this)](engine::PointerEventData*) {
                if (SurveyButtonUi* survey = self.Get()) survey->ShowSurvey();
            });
        // Holding the button says what it is for; without a panel to show it works on alone.
        if (auto* rect = own->gameObject()->GetComponent<engine::RectTransform>(); rect != nullptr && TooltipUi::CanCreate())
            TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect, {}, Loca::GetExternal("survey.tooltip"));
    }
    const bool display = ShouldDisplay();
    gameObject()->SetActive(display);
    // A link that was known before the button started gets its bounce here, without waiting for an
    // update event.
    if (!initializedOnce && display) OnSurveyUpdate();
    initializedOnce = true;
}

void SurveyButtonUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::SurveyUpdate>(this, &SurveyButtonUi::OnSurveyUpdate);
}

void SurveyButtonUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::SurveyUpdate>(this, &SurveyButtonUi::OnSurveyUpdate);
}

void SurveyButtonUi::SetBounce(bool bounce) {
    // An animator that lacks the bounce parameter is left alone.
    if (engine::Animator* own = animator.Get(); own != nullptr && own->HasParameter(BoolBounceNameHash))
        own->SetBool(BoolBounceNameHash, bounce);
}

void SurveyButtonUi::OnSurveyUpdate() {
    // Checked before anything else because the code below uses the game object; an update that
    // comes during destruction is only logged.
    if (IsDestroyRequested() || gameObject() == nullptr || gameObject()->IsDestroyRequested()) {
        engine::Debug::LogError("Trying to update survey state, but survey button was already destroyed!");
        return;
    }
    gameObject()->SetActive(ShouldDisplay());
    // Comes after SetActive, so an empty link still hides the button but starts no bounce.
    if (Game::SurveyURL().empty()) return;
    SetBounce(true);
    if (UiManager* ui = Game::UI().Get()) {
        // Ends the bounce after BounceDurationOnUpdate; the handle covers a button destroyed in
        // the meantime.
        ui->AddTimeDelayedAction(
            [self = engine::Handle<SurveyButtonUi>(this)] {
                if (SurveyButtonUi* survey = self.Get()) survey->SetBounce(false);
            },
            BounceDurationOnUpdate, true);
    }
}

void SurveyButtonUi::ShowSurvey() {
    // A press ends the bounce at once, ahead of the delayed action.
    SetBounce(false);
    const std::string& link = Game::SurveyURL();
    engine::Debug::Log("Opening URL " + link + " ...");
    ExternalLink::Open(link);
}

}  // namespace tolvan
